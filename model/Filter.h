/*
 * A setter changes the design values, lays out the handle where its position depends on them,
 * recalculates the response and, for an edit, marks the filter pending. The frequency is held
 * twice: m_freq is the wanted value, and m_sendFreq follows it in steps of at most an octave, so
 * that a large jump is spread over several calls of StepSendFreq. The setters that do this work
 * take the model lock, because the scheduler runs on a worker thread.
 */
#pragma once
// One filter of a channel: a parametric band, a shelf, or one of the two
// crossovers. Holds what the device receives, its response on the frequency
// grid, and the geometry of its handles on the response graph.

#include "model/FilterConstants.h"
#include "model/LookupTables.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/RuntimeClass.h"

class IFilterSlider;

class CFilter : public CObject {
    DECLARE_SERIAL(CFilter)
public:
    enum Handle { HANDLE_MAIN = 0, HANDLE_LEFT = 1, HANDLE_RIGHT = 2 };
    static constexpr int kRegionPoints = kGridPoints + 2;
    // Eight 32-bit values and two doubles.
    static constexpr int kSerializedBytes = 48;

    CFilter();
    void Serialize(CArchive& ar) override;

    // Setters that take byUser mark the filter pending only when it is set.
    void SetFreq(int freq, int byUser);
    // Plain store: no lock, no new response and no pending mark.
    void SetSendFreq(int freq) { m_sendFreq = freq; }
    void SetSlope(int slope, int byUser);
    void SetFamily(int family, int byUser);
    void SetType(int type);
    // Mode 0 is the parametric band, 1 and 2 are the low shelf with slope 0 and 1, 3 and 4 the
    // high shelf likewise. Choosing a shelf can move the frequency: a band at 5000 Hz made a low
    // shelf goes to 2000 Hz.
    void SetShelfMode(int mode);
    void SetLowShelf(int slope);
    void SetHighShelf(int slope);
    // Steps of 0.1 dB from -20 dB: 260 is +6 dB. Index 200 is 0 dB and switches the band off;
    // another index switches it on and lifts a forced bypass.
    void SetGainIndex(int index);
    void SetGain(double gain);
    // Steps of 0.01 octave from 0.05, so 95 is one octave.
    void SetBandwidthIndex(int index);
    void SetBandwidth(double octaves);
    // At 0 dB the off state stays as it is, whatever is passed.
    void SetBandOff(int off);
    // Calls have to alternate between on and off, as the on call saves the state that the off call
    // restores. The filter is not marked pending.
    void ForceBypass(int on);
    void ResetBand(int freq);
    // One step of the send frequency towards the frequency (at most an octave).
    void StepSendFreq(int pendingValue);
    void SetFilterMode(int mode) { m_filterMode = mode; }
    void SetIsBand(int isBand) { m_isBand = isBand; }
    void SetItem(int item) { m_item = item; }
    void SetChannelKind(int kind) { m_channelKind = kind; }
    void SetGEQMode(int geq) { m_geq = geq; }
    void SetNotifyWnd(IFilterSlider* slider) { m_slider = slider; }
    // Sets the send frequency to the other filter's frequency, so no ramp follows. The item,
    // slider and band flag stay this filter's own, and nothing is marked pending.
    void CopyFrom(const CFilter& other);

    int GetType() const { return m_type; }
    int GetFreq() const { return m_freq; }
    int GetSendFreq() const { return m_sendFreq; }
    int GetFamily() const { return m_family; }
    int GetSlope() const { return m_slope; }
    int GetLowShelfSlope() const { return m_slope; }
    int GetHighShelfSlope() const { return m_slope; }
    int GetItem() const { return m_item; }
    int GetFilterMode() const { return m_filterMode; }
    int GetChannelKind() const { return m_channelKind; }
    int GetGEQMode() const { return m_geq; }
    int IsBand() const { return m_isBand; }
    int IsDirty() const { return m_pending; }
    BYTE GetTypeByte() const { return LOBYTE(m_type); }
    BYTE GetFamilyByte() const { return LOBYTE(m_family); }
    BYTE GetSlopeByte() const { return LOBYTE(m_slope); }
    BYTE GetItemByte() const { return LOBYTE(m_item); }
    int IsBypassed() const { return m_forcedBypass ? m_forcedBypass : m_bandOff; }
    // Gives 200, the code for 0 dB, while the filter is bypassed; m_gain itself is kept.
    int GetGainIndex() const;
    int GetBandwidthIndex() const;
    int GetShelfMode() const;

    CString GetFreqText() const;
    CString GetGainText() const;
    CString GetBandwidthText() const;
    CString GetQText() const;
    CString GetFamilyText() const;
    CString GetShelfSlopeText() const;
    CString GetSlopeText() const;
    CString GetTypeText() const;
    CString GetLabel();

    // The response graph's side: plot size, handles, drags.
    void SetGraphSize(const CRect& plot);
    void LayoutBandHandle();
    void LayoutBandwidthHandles();
    void LayoutXoverHandle();
    void BeginDrag(CPoint mouse);
    void BeginBandwidthDrag(CPoint mouse);
    int DragEqHandle(CPoint mouse);
    int DragBandwidth(CPoint mouse);
    int DragXoverHandle(CPoint mouse, int oppositeFreq);
    void SetHover(Handle handle, int on) { m_hover[handle] = on; }
    int IsHover(Handle handle) const { return m_hover[handle]; }
    void SetDragging(Handle handle, int on) { m_dragging[handle] = on; }
    int IsDragging(Handle handle) const { return m_dragging[handle]; }
    const CRect& GetHandleRect(Handle handle) const { return m_handles[handle]; }
    const CRect& GetInfoRect() const { return m_infoRect; }
    const CPoint* GetRegion() const { return m_region; }

    // Magnitude in dB at grid index 0 ... 240.
    const double* GetResponse() const { return m_response; }
    void RecalcResponse();

private:
    void Layout();
    void Mark();
    void ApplyShelf(int type, int slope);
    void CalcPeak();
    void CalcShelf();
    void CalcHighPass();
    void CalcLowPass();
    void PlaceBandInfo();
    void PlaceXoverInfo();
    int NewXoverFreq(int freq, int oppositeFreq) const;
    int UnclampedXoverFreq(int freq, int oppositeFreq) const;

    // Has no initialiser here; the constructor fills it with a flat response.
    double m_response[kGridPoints];
    CPoint m_dragOffset;
    CRect m_handles[3];  // main 16 x 16, left and right bandwidth 8 x 8
    int m_hover[3] = {0, 0, 0};
    int m_dragging[3] = {0, 0, 0};
    // May be null. SetFreq moves it only for a crossover changed by the user.
    IFilterSlider* m_slider = nullptr;
    int m_type = FILTER_PEQ;
    int m_freq = 1000;
    // From 200 towards 1000 the steps are 400, 800 and 1000.
    int m_sendFreq = 20;
    int m_channelKind = 0;
    double m_gain = 0.0;
    int m_bandOff = 1;
    int m_forcedBypass = 0;
    int m_savedForcedBypass = 0;
    double m_bandwidth = 0.4795;
    int m_family = XOVER_BUTTERWORTH;
    int m_slope = 2;
    int m_item = 0;
    int m_plotWidth = 0;
    int m_plotHeight = 0;
    int m_isBand = 1;
    // Mark copies the online flag, so an edit made offline leaves 0 here. StepSendFreq sets 1
    // while the ramp runs and its caller's value once the ramp has arrived.
    int m_pending = 0;
    int m_filterMode = 0;
    int m_geq = 1;
    CPoint m_region[kRegionPoints];
    CRect m_infoRect;
    CString m_label;
};
