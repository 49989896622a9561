#pragma once
// One output channel: name, gain, mute, polarity, delay, the 31-band equaliser
// with its crossovers, the limiter, the mix of the inputs, the mic-reduce
// pair and the summed response curve. Setters store the value and mark their
// group pending while a device is online; the basic, limiter and mix setters
// repeat the change on the other outputs of the same link group.

#include "model/ChannelRecord.h"
#include "platform/core/CString.h"

struct OutputBlock;

class CKTV_OutData : public CChannelRecord {
    DECLARE_SERIAL(CKTV_OutData)
public:
    CKTV_OutData();
    void Serialize(CArchive& ar) override;

    // Setters. The delay is a count of samples at 48 kHz (0..960); mute,
    // delay, the mix-off switches and the name stay with this output.
    void SetName(const CString& name);
    void SetGain(int code);  // dB = code - 60; 0 switches the gain off
    void SetDelay(int code);
    void SetMute(int mute);
    void SetPolarity(int polarity);
    void SetGEQMode(int geq);  // also into the 31 bands
    void SetLimitThreshold(int code);
    void SetLimitAttack(int code);
    void SetLimitRelease(int index);
    void SetMicMixLevel(int level);
    void SetMusicMixLevel(int level);
    void SetEffectMixLevel(int level);
    // Switching an input on mixes it at level 1, switching it off sets level 0.
    void SetMicMixOff(int off);
    void SetMusicMixOff(int off);
    // The effect level stays as it is.
    void SetEffectMixOff(int off);

    // What the other outputs of a link group receive; they do not pass it on.
    void ApplyLinkedBasic(const CKTV_OutData& source);
    void ApplyLinkedLimiter(int threshold, int attack, int release);
    void ApplyLinkedMix(int micLevel, int musicLevel, int effectLevel);

    void SetNameDirty(int pending) { m_namePending = pending; }
    void SetMixDirty(int pending) { m_mixPending = pending; }
    void SetBasicDirty(int pending) { m_basicPending = pending; }
    void SetLimiterDirty(int pending) { m_limiterPending = pending; }
    // The mix, basic and limiter flags (not the name's), and one ramp step of
    // every filter that leaves it pending with this value once it has arrived.
    void SetAllDirty(int pending);

    // Set up by the output route.
    void SetupEQ(int lastBand, int xoverItem, int channelKind, int hpfFreq, int lpfFreq);
    // Outputs 1, 3 and 5 start with the music mixed at level 1, the others
    // with the microphone. An index outside 0..5 is refused.
    void SetChannelIndex(int channel);

    CString GetName() const { return m_name; }
    int GetGain() const { return m_gainOff ? 0 : m_gain; }
    int GetGainOff() const { return m_gainOff; }
    int GetDelay() const { return m_delay; }
    int GetMute() const { return m_mute; }
    int GetPolarity() const { return m_polarity; }
    int GetGEQMode() const { return m_geq; }
    int GetMicReduce() const { return m_micReduce; }
    int GetMicReduceThreshold() const { return m_micReduceThreshold; }
    int GetLimitThreshold() const { return static_cast<short>(m_limitThreshold); }
    int GetLimitAttack() const { return m_limitAttack; }
    int GetLimitRelease() const { return m_limitRelease; }
    int GetMicMixLevel() const { return m_micMix; }
    int GetMusicMixLevel() const { return m_musicMix; }
    int GetEffectMixLevel() const { return m_effectMix; }
    int GetMixRatio() const { return m_mixRatio; }
    int GetMicMixOff() const { return m_micMixOff; }
    int GetMusicMixOff() const { return m_musicMixOff; }
    int GetEffectMixOff() const { return m_effectMixOff; }
    int GetNameDirty() const { return m_namePending; }
    int GetMixDirty() const { return m_mixPending; }
    int GetBasicDirty() const { return m_basicPending; }
    int GetLimiterDirty() const { return m_limiterPending; }

    // The set holds bands 0..30, the high-pass 31 and the low-pass 32.
    int GetHPFIndex() const;
    int GetLPFIndex() const;

    // The channel's gain does not move the curve.
    void RecalcCurve() override;
    int GetZeroLine() const { return m_zeroLine; }

    // The equaliser, polarity, gain, GEQ flag, mic-reduce pair and limiter;
    // marks nothing and changes no linked output.
    void CopyFrom(const CKTV_OutData& other);
    // Everything the record holds of the channel but its place and colours.
    void CopyAll(const CKTV_OutData& other);

    // Into the output's block of the live image. The group packs return the
    // item frame when asked to send (nullptr otherwise).
    std::unique_ptr<CSendData> PackName();
    std::unique_ptr<CSendData> PackBasic(int send);
    std::unique_ptr<CSendData> PackMix(int send);
    std::unique_ptr<CSendData> PackLimiter(int send);
    void PackAll() override;
    // Applies a whole block: no pending group, no link propagation.
    void UnpackAll(const OutputBlock& block);

    // The first pending group's frame, in the order name, basic, crossover,
    // mix, limiter, then the first pending band; nullptr when none is.
    std::unique_ptr<CSendData> TakePendingFrame();

    // Report texts in the current language.
    CString GetGainText() const;
    CString GetPolarityText() const;
    CString GetMuteText() const;
    // Milliseconds as the editors count the delay (code / 48).
    CString GetDelayText() const;
    CString GetLimitThresholdText() const;
    CString GetLimitAttackText() const;
    CString GetLimitReleaseText() const;
    CString GetMicMixText() const;
    CString GetMusicMixText() const;
    CString GetEffectMixText() const;
    CString GetMicReduceText() const;
    CString GetMicReduceThresholdText() const;
    CString GetMixRatioText() const;
    CString GetMicMixOnText() const;
    CString GetMusicMixOnText() const;

private:
    template <typename Apply>
    void ForEachLinked(Apply apply) const;
    void ShareBasic();
    void ShareLimiter();
    void ShareMix();
    void SwitchMix(int& off, BYTE& level, int newOff);
    void SpreadGEQMode();
    OutputBlock& Block() const;

    int m_zeroLine = 0;
    CString m_name;
    BYTE m_polarity = 0;
    BYTE m_mute = 0;
    WORD m_gain = 60;
    int m_gainOff = 0;
    WORD m_delay = 0;
    WORD m_micReduce = 0;
    BYTE m_geq = 1;
    BYTE m_micReduceThreshold = 0;
    WORD m_limitThreshold = 300;
    BYTE m_limitAttack = 106;
    BYTE m_limitRelease = 5;
    BYTE m_micMix = 50;
    BYTE m_musicMix = 50;
    BYTE m_effectMix = 80;
    BYTE m_mixRatio = 50;
    int m_micMixOff = 1;
    int m_musicMixOff = 1;
    int m_effectMixOff = 0;
    PendingFlag m_namePending{0};
    PendingFlag m_mixPending{0};
    PendingFlag m_basicPending{0};
    PendingFlag m_limiterPending{0};
};
