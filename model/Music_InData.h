#pragma once
// The music input; its gain is the device's master volume. Its basic and
// gate groups are sent by the change scheduler.

#include "model/InputRecord.h"

class CMusic_InData : public CInputRecord {
    DECLARE_SERIAL(CMusic_InData)
public:
    CMusic_InData();
    void Serialize(CArchive& ar) override;

    // Any length; 7 characters reach the device.
    void SetName(const CString& name);
    // Stores the gain only: the gain-off flag stays as it is.
    void SetGain(int code);
    void SetLimitThreshold(int code);
    void SetupEQ(int lastBand, int xoverItem, int lpfFreq);

    CString GetName() const override { return m_name; }
    // The bands without the crossovers: the bypass-all covers only these.
    int GetBandCount() const override { return m_eq.GetSize() - 2; }

    // Leaves bytes 0 and 2 of the basic item as they are.
    std::unique_ptr<CSendData> PackBasic(int send) override;
    void UnpackAll(const InputBlock& block) override;
    void UnpackBasic(const InputBasicItem& item) override;

    // The name, gain, limiter, switch, polarity, delay and equaliser.
    void CopyFrom(const CMusic_InData& other);

    // The basic group's frame, else the gate's; nullptr when neither is pending.
    std::unique_ptr<CSendData> TakePendingFrame();

private:
    CString m_name = "Music 1";
};
