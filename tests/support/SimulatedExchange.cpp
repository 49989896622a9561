/*
 * Carries a command's head record to the simulated device and feeds the answer back to the
 * command's parser, either report by report or as one run of bytes.
 */
#include "tests/support/SimulatedExchange.h"

#include <vector>

int ExchangeOverHid(CKTVCommand& command, DeviceSimulator& device)
{
    CSendData* head = command.GetHead();
    if (!head)
        return 0;
    HidReport report;
    while (head->NextReport(report))
        device.WriteReport(report);
    // Reports that follow the one completing a frame are not read and stay with the device.
    while (device.ReadReport(report)) {
        if (command.ParseHidReport(report, kHidReportSize))
            return 1;
    }
    return 0;
}

int ExchangeOverStream(CKTVCommand& command, DeviceSimulator& device)
{
    const CSendData* head = command.GetHead();
    if (!head)
        return 0;
    device.WriteBytes({head->GetFrame(), static_cast<size_t>(head->GetLength())});
    std::vector<BYTE> answer = device.ReadBytes();
    return command.ParseSocketBytes(answer);
}
