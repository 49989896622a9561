#pragma once
// The effect block: echo (space, delay, level, repeat, low ratio), reverb
// (time, level, low ratio, pre-delay), the effect volume, one further reverb
// byte, three parametric bands with a high-pass and a low-pass filter, and the
// effect name. Its changes reach the device with the whole block; the change
// scheduler does not collect them.

#include "model/ChannelRecord.h"
#include "platform/core/CString.h"

struct EffectBlock;

class CEffect_Data : public CChannelRecord {
    DECLARE_SERIAL(CEffect_Data)
public:
    CEffect_Data();
    void Serialize(CArchive& ar) override;

    // Setters that mark their group pending; no value is checked.
    void SetName(const CString& name);
    void SetEchoSpace(int space);  // 0..99 right, 100 centre, 101..195 left
    void SetEchoDelay(int delay);  // 2 ms steps
    void SetEchoLevel(int level);
    void SetEchoRepeat(int repeat);
    void SetEchoLoRatio(int ratio);
    void SetReverbTime(int time);  // 0.1 s steps
    void SetReverbLevel(int level);
    void SetReverbLoRatio(int ratio);
    void SetReverbPreDelay(int ms);
    void SetEffectVolume(int volume);
    void SetReverbByte4(int value);

    void SetNameItem(int item) { m_nameItem = item; }
    void SetEchoItem(int item) { m_echoItem = item; }
    void SetReverbItem(int item) { m_reverbItem = item; }
    // The channel byte of the effect's frames (its low byte).
    void SetEffectChannel(int channel) { SetBlockChannel(LOBYTE(channel)); }
    void SetShowCurve(int show) { m_showCurve = show; }
    void SetNameDirty(int pending) { m_namePending = pending; }
    void SetEchoDirty(int pending) { m_echoPending = pending; }
    void SetReverbDirty(int pending) { m_reverbPending = pending; }

    CString GetName() const { return m_name; }
    int GetNameItem() const { return m_nameItem; }
    int GetEchoSpace() const { return m_echoSpace; }
    int GetEchoDelay() const { return m_echoDelay; }
    int GetEchoRepeat() const { return m_echoRepeat; }
    int GetEchoLoRatio() const { return m_echoLoRatio; }
    int GetEchoLevel() const { return m_echoLevel; }
    int GetEchoItem() const { return m_echoItem; }
    int GetReverbByte4() const { return m_reverbByte4; }
    int GetReverbTime() const { return m_reverbTime; }
    int GetReverbLevel() const { return m_reverbLevel; }
    int GetReverbLoRatio() const { return m_reverbLoRatio; }
    int GetEffectVolume() const { return m_effectVolume; }
    int GetReverbPreDelay() const { return m_reverbPreDelay; }
    int GetReverbItem() const { return m_reverbItem; }
    int GetGainOffset() const { return m_gainOffset; }
    int GetEffectChannel() const { return GetChannelIndex(); }
    int GetShowCurve() const { return m_showCurve; }
    int GetNameDirty() const { return m_namePending; }
    int GetEchoDirty() const { return m_echoPending; }
    int GetReverbDirty() const { return m_reverbPending; }

    // The set holds bands 0..2, the high-pass 3 and the low-pass 4.
    // The three flags, and one ramp step of every filter.
    void SetAllDirty(int pending);

    void RecalcCurve() override;

    void PackAll() override;
    void UnpackAll(const EffectBlock& block);
    // Each writes its bytes as PackAll does and returns the item frame.
    std::unique_ptr<CSendData> PackName();
    std::unique_ptr<CSendData> PackEcho();
    std::unique_ptr<CSendData> PackReverb();

    CString GetEchoSpaceText() const;
    CString GetEchoDelayText() const;
    CString GetEchoLevelText() const;
    CString GetEchoRepeatText() const;
    CString GetReverbLevelText() const;
    CString GetEffectVolumeText() const;
    CString GetReverbByte4Text() const;
    CString GetEchoLoRatioText() const;
    CString GetReverbLoRatioText() const;
    CString GetReverbTimeText() const;
    CString GetReverbPreDelayText() const;

private:
    void WriteName();
    void WriteEcho();
    void WriteReverb();
    EffectBlock& Block() const;

    CString m_name = "Effect";
    int m_nameItem = 11;
    int m_echoSpace = 20;
    int m_echoDelay = 84;
    int m_echoRepeat = 68;
    int m_echoLoRatio = 0;
    int m_echoLevel = 50;
    int m_echoItem = 9;
    int m_reverbByte4 = 50;
    int m_reverbTime = 18;
    int m_reverbLevel = 50;
    int m_reverbLoRatio = 0;
    int m_effectVolume = 40;
    int m_reverbPreDelay = 0;
    int m_reverbItem = 10;
    int m_gainOffset = 0;  // the effect has no gain
    int m_showCurve = 1;
    PendingFlag m_namePending{0};
    PendingFlag m_echoPending{0};
    PendingFlag m_reverbPending{0};
};
