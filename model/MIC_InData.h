#pragma once
// The microphone input. Beside what every input holds it has the
// anti-feedback level and one further basic byte that it carries unchanged;
// its name is an 8-byte field of GBK bytes, not necessarily NUL-terminated.
// Its bypass-all covers the whole set, crossovers included.

#include "model/InputRecord.h"

class CMIC_InData : public CInputRecord {
    DECLARE_SERIAL(CMIC_InData)
public:
    CMIC_InData();
    void Serialize(CArchive& ar) override;

    // The first 8 bytes of the text's GBK form (a character is not split), NUL-padded.
    void SetName(const CString& name);
    void SetFeedback(int level);  // 0 off, 1..4
    // 0 switches the gain off.
    void SetGain(int code);
    void SetGainOff(int off);
    void SetBasicByte2(int value);
    // Kept in 16 bits.
    void SetLimitThreshold(int code);
    void SetBasicItem(int item) { m_basicItem = LOBYTE(item); }
    void SetGateItem(int item) { m_gateItem = LOBYTE(item); }
    void SetLimiterItem(int item) { m_limiterItem = LOBYTE(item); }
    void SetupEQ(int lastBand, int xoverItem, int lpfFreq);

    // The stored bytes (at most 8) as text.
    CString GetName() const override;
    int GetFeedback() const { return m_feedback; }
    int GetBasicByte2() const { return m_basicByte2; }

    std::unique_ptr<CSendData> PackBasic(int send) override;
    void UnpackAll(const InputBlock& block) override;
    void UnpackBasic(const InputBasicItem& item) override;

    // The name, the gain, the delay and the equaliser.
    void CopyFrom(const CMIC_InData& other);

    CString GetFeedbackText() const;

private:
    BYTE m_name[kChannelNameSize] = {};
    int m_feedback = 0;
    int m_basicByte2 = 1;
};
