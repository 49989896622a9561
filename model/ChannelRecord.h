#pragma once
// What every channel record (output, microphone, music, effect) has alike:
// its equaliser set and curve, its colours, its block in the live image with
// the band, crossover and whole-block packs, and the bypass-all operations.

#include <memory>

#include "model/ChannelCurve.h"
#include "model/DrawingResources.h"
#include "model/KTVEQ.h"
#include "model/ModelLock.h"
#include "model/SendData.h"
#include "platform/core/RuntimeClass.h"

// Where a kind of record lives in the image and how its frames address it.
struct ChannelLayout {
    BYTE blockType;
    int xoverItem;       // the crossover item's place in the block
    int xoverFrameItem;  // the item number its frame carries
};

class CChannelRecord : public CObject {
    DECLARE_DYNAMIC(CChannelRecord)
public:
    CChannelRecord(const CChannelRecord&) = delete;
    CChannelRecord& operator=(const CChannelRecord&) = delete;

    CKTVEQ& GetEQ() { return m_eq; }
    const CKTVEQ& GetEQ() const { return m_eq; }
    // The filters that bypass-all covers: the whole set unless a record says otherwise.
    virtual int GetBandCount() const { return m_eq.GetSize(); }
    // Filter `index` of the set (the bands, then the high-pass, then the
    // low-pass); nullptr outside the set.
    CFilter* GetBand(int index) const;
    CFilter* GetHPF() const { return m_eq.GetHPF(); }
    CFilter* GetLPF() const { return m_eq.GetLPF(); }

    // Sets no pending flag: the editors send the whole block themselves.
    void ForceBypassAll(int on);
    // 1 when every filter that bypass-all covers is bypassed; also kept.
    int IsAllBypassed();
    int GetAllBypassed() const { return m_allBypassed; }
    // One ramp step of each pending crossover filter; whether either was pending.
    bool IsXoverDirty();

    void SetGraphRect(const CRect& plot);
    virtual void RecalcCurve() = 0;
    const CPoint* GetCurvePoints() const { return m_curve.GetPoints(); }
    const SmoothPoint* GetSmoothPoints() const { return m_curve.GetSmoothPoints(); }
    int GetGraphHeight() const { return m_curve.GetHeight(); }
    int GetGraphWidth() const { return m_curve.GetWidth(); }

    void SetColor(COLORREF color) { m_color = color; }
    void SetColorARGB(ARGB color) { m_colorARGB = color; }
    COLORREF GetColor() const { return m_color; }
    void GetColorARGB(ARGB& color) const { color = m_colorARGB; }
    // The channel byte of the record's frames.
    int GetChannelIndex() const { return m_channel; }

    // Every item into the record's block of the live image; no frame.
    virtual void PackAll() = 0;
    // The crossover item; its frame only when send is set.
    std::unique_ptr<CSendData> PackXover(int send);
    // Band `index` as a band record into item `index`; the frame carries
    // `item`. nullptr for an index that is no band.
    std::unique_ptr<CSendData> PackBand(int index, int item);
    // Everything, and the whole block written to a device preset.
    std::unique_ptr<CSendData> PackBlock(int preset);

protected:
    CChannelRecord(const ChannelLayout& layout, int channel, COLORREF color, ARGB colorARGB);

    // A channel that addresses no block of the record's kind is refused.
    bool SetBlockChannel(int channel);
    // The record's block; its channel was checked when it was set.
    BYTE* LiveBlock() const;
    std::unique_ptr<CSendData> ItemFrame(int item) const;
    // Writes an item (as one step against the scheduler) and returns the
    // frame of frameItem when send is set.
    template <typename Write>
    std::unique_ptr<CSendData> PackItem(int frameItem, int send, Write write)
    {
        const CModelLock lock;
        write();
        return send ? ItemFrame(frameItem) : nullptr;
    }
    // The bands of the set, before its two crossovers.
    int EqBandCount() const { return m_eq.GetSize() - 2; }
    void PackBands();
    void UnpackBands(const BandRecord* bands);
    // One ramp step of every filter; an arrived filter takes `pending`.
    void StepAllFilters(int pending);

    CKTVEQ m_eq;
    CChannelCurve m_curve;
    COLORREF m_color;
    ARGB m_colorARGB;
    int m_allBypassed = 0;

private:
    ChannelLayout m_layout;
    int m_channel;
};
