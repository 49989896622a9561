#pragma once
// The ordered filters of one channel: its equaliser bands, then the high-pass
// (at size - 2), then the low-pass (last). Owns its filters.

#include "model/Filter.h"
#include "model/SmoothPoint.h"
#include "platform/core/CObArray.h"

struct BandRecord;

class CKTVEQ : public CObArray {
    DECLARE_SERIAL(CKTVEQ)
public:
    CKTVEQ();
    ~CKTVEQ() override;
    CKTVEQ(const CKTVEQ&) = delete;
    CKTVEQ& operator=(const CKTVEQ&) = delete;

    // Deletes every filter.
    void RemoveAll();

    // The four layouts; each replaces whatever the set held.
    void BuildOutputSet(int lastBand, int xoverItem, int channelKind, int hpfFreq, int lpfFreq);
    void BuildMicSet(int lastBand, int xoverItem, int lpfFreq);
    void BuildMusicSet(int lastBand, int xoverItem, int lpfFreq);
    void BuildEffectSet(int lastBand, int xoverItem, int lpfFreq);

    CFilter* GetFilter(int index) const { return static_cast<CFilter*>(GetAt(index)); }
    CFilter* GetHPF() const;
    CFilter* GetLPF() const;
    BYTE GetItemByte(int index) const { return GetFilter(index)->GetItemByte(); }

    void SetGraphRect(const CRect& plot);
    // The summed response of every filter as curve rows.
    void RecalcCurve();
    // One filter's own response as curve rows (the smooth points keep the sum).
    void ShowFilterCurve(int index);
    const CPoint* GetCurvePoints() const { return m_curve; }
    const SmoothPoint* GetSmoothPoints() const { return m_smooth; }

    // Sets of different layouts are left as they are.
    void CopyFrom(const CKTVEQ& other);
    // Each filter in order; reading expects a set of the same layout and
    // changes nothing when the archive ends early.
    void Serialize(CArchive& ar) override;

    // The 8 bytes of a filter's band record as the device stores them; the
    // buffer is reused by the next call.
    const BYTE* PackBand(int index);
    void UnpackBand(const BandRecord& record, int index);

private:
    void AddBands(const int* freqs, int count);
    CFilter* AddCrossover(int type, int freq, int byUser, int item);
    void BuildInputSet(const int* freqs, int lastBand, int xoverItem, int lpfFreq);

    CPoint m_curve[kGridPoints];
    SmoothPoint m_smooth[kGridPoints];
    int m_plotHeight = 0;
    int m_plotWidth = 0;
    BYTE m_bandRecord[8] = {};
};
