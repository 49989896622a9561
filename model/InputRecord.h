#pragma once
// What the microphone and the music input record share: nine equaliser bands
// with a high-pass and a low-pass filter, the basic settings (switch,
// polarity, delay, gain), the noise gate, the limiter, the curve, the group
// packs into the input's block of the live image and the report texts. The
// two records add their own name form, basic bytes, unpacking and archive.

#include "model/BlockLayouts.h"
#include "model/ChannelRecord.h"
#include "platform/core/CString.h"

class CInputRecord : public CChannelRecord {
    DECLARE_DYNAMIC(CInputRecord)
public:
    // Setters that mark their group pending; no value is checked. The delay
    // is a count of samples at 48 kHz.
    void SetSwitch(int on);
    void SetPolarity(int polarity);
    void SetDelay(int code);
    void SetNoiseGate(int code);  // 0 off, else code - 120 dBu
    void SetLimiterByte2(int value);
    void SetLimiterByte3(int value);

    void SetNameItem(int item) { m_nameItem = LOBYTE(item); }
    // An index that addresses no input block of the image is refused.
    void SetChannelIndex(int index) { SetBlockChannel(index); }
    void SetShowCurve(int show) { m_showCurve = show; }
    void SetBasicDirty(int pending) { m_basicPending = pending; }
    void SetNameDirty(int pending) { m_namePending = pending; }
    void SetGateDirty(int pending) { m_gatePending = pending; }
    void SetLimiterDirty(int pending) { m_limiterPending = pending; }

    virtual CString GetName() const = 0;
    int GetSwitch() const { return m_switch; }
    int GetPolarity() const { return m_polarity; }
    int GetDelay() const { return m_delay; }
    // 0 while the gain is off.
    int GetGain() const { return m_gainOff ? 0 : m_gain; }
    int GetGainOff() const { return m_gainOff; }
    int GetNoiseGate() const { return m_noiseGate; }
    int GetLimitThreshold() const { return m_limitThreshold; }
    int GetLimiterByte2() const { return m_limiterByte2; }
    int GetLimiterByte3() const { return m_limiterByte3; }
    int GetNameItem() const { return m_nameItem; }
    int GetBasicItem() const { return m_basicItem; }
    int GetGateItem() const { return m_gateItem; }
    int GetLimiterItem() const { return m_limiterItem; }
    int GetShowCurve() const { return m_showCurve; }
    int GetGainOffset() const { return m_gainOffset; }
    int GetBasicDirty() const { return m_basicPending; }
    int GetNameDirty() const { return m_namePending; }
    int GetGateDirty() const { return m_gatePending; }
    int GetLimiterDirty() const { return m_limiterPending; }

    // The set holds bands 0..8, the high-pass 9 and the low-pass 10.
    // The four flags, and one ramp step of every filter.
    void SetAllDirty(int pending);

    // The set's curve, moved by the input's gain.
    void RecalcCurve() override;
    // One filter's own response, moved the same way.
    void ShowFilterCurve(int index);

    void PackAll() override;
    // The group packs return the item frame when send is set.
    virtual std::unique_ptr<CSendData> PackBasic(int send) = 0;
    std::unique_ptr<CSendData> PackGate(int send);
    std::unique_ptr<CSendData> PackLimiter(int send);
    // A name of 8 bytes or more is refused with the length box; the item keeps its bytes.
    std::unique_ptr<CSendData> PackName(int send);

    virtual void UnpackAll(const InputBlock& block) = 0;
    virtual void UnpackBasic(const InputBasicItem& item) = 0;
    void UnpackXover(const CrossoverItem& item);
    void UnpackGate(const InputGateItem& item);
    void UnpackLimiter(const InputCompItem& item);

    CString GetGainText() const;
    CString GetPolarityText() const;
    CString GetSwitchText() const;
    CString GetDelayText() const;
    CString GetThresholdText() const;
    CString GetNoiseGateText() const;

protected:
    CInputRecord(BYTE blockType, int channel, int gain, COLORREF color, ARGB colorARGB);

    InputBlock& Block() const;
    // Polarity, switch, delay and gain: the basic bytes both inputs write.
    void WriteSharedBasic(InputBasicItem& item) const;
    void UnpackSharedBasic(const InputBasicItem& item);
    void TakeShiftedRows();

    int m_gainOffset = 0;
    BYTE m_nameItem = IN_ITEM_NAME;
    int m_switch = 1;
    int m_polarity = 0;
    int m_gain;
    int m_gainOff = 0;
    int m_delay = 0;
    int m_basicItem = IN_ITEM_BASIC;
    int m_noiseGate = 40;
    int m_gateItem = IN_ITEM_GATE;
    int m_limitThreshold = 500;
    int m_limiterByte2 = 0;
    int m_limiterByte3 = 0;
    int m_limiterItem = IN_ITEM_COMP;
    PendingFlag m_basicPending{0};
    PendingFlag m_namePending{0};
    PendingFlag m_gatePending{0};
    PendingFlag m_limiterPending{0};
    int m_showCurve = 1;
};
