// Firmware files of any content: a file is refused or loaded, and a loaded
// one runs to its end packet in well-formed frames, with the progress bar
// ending on the last acknowledgement.

#include <cstdlib>

#include "link/FirmwareFile.h"
#include "link/FirmwareStages.h"
#include "link/FirmwareUpdate.h"
#include "link/KTVCommand.h"
#include "model/DeviceFrame.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckImages(const FirmwareImages& images)
{
    Check(!images.dsp.empty() || !images.mcu.empty());
    Check(images.dsp.empty() || images.dsp.size() == kDspImageSize);
    Check(images.mcu.empty() || images.mcu.size() >= kMcuStartSize);
}

// Acknowledges every packet; returns the packets after the handshake.
int RunToTheEnd(FirmwareUpdate& update)
{
    CKTVCommand command;
    int acknowledged = 0;
    for (int stage = 0; stage != FW_END;) {
        if (!command.GetHead())
            update.StartFirmwareUpdate(command);
        const CSendData* head = command.GetHead();
        Check(head != nullptr);  // the update stalled before its end
        stage = head->GetFirmwareStage();
        Check(DecodeFrame({head->GetFrame(), static_cast<size_t>(head->GetLength())}).has_value());
        acknowledged += stage != FW_HANDSHAKE;
        command.RemoveHead();
    }
    update.StartFirmwareUpdate(command);
    Check(!command.GetHead());
    return acknowledged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<FirmwareImages> images = ParseFirmwareFile({data, size});
    if (!images)
        return 0;
    CheckImages(*images);
    FirmwareUpdate update;
    update.Load(std::move(*images));
    Check(RunToTheEnd(update) == update.GetProgressTotal());
    return 0;
}
