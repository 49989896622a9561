// What an answered record tells the windows about the transfer it belongs to:
// the bar position, the end of a batch or transfer, the firmware stages.
#include "link/FirmwareStages.h"
#include "link/FirmwareStatusText.h"
#include "link/KTVCommand.h"
#include "link/LinkMessages.h"
#include "link/ReplyState.h"
#include "platform/core/MessagePost.h"

void CKTVCommand::ReportProgress(const CSendData& head)
{
    if (head.GetNotifyNow()) {
        PostMessage(m_owner, WM_LINK_TRANSFER_DONE, 0, 0);
        return;
    }
    const int position = head.GetProgressPos();
    if (position == 0)
        return;
    if (head.GetFirmwareStage() != 0) {
        ReportFirmwareProgress(head.GetFirmwareStage());
        return;
    }
    PostMessage(m_owner, WM_LINK_TRANSFER_PROGRESS, static_cast<WPARAM>(position), 0);
    if (head.IsBatchEnd())
        PostMessage(m_owner, WM_LINK_TRANSFER_DONE, 0, 1);
    if (head.IsDone())
        PostMessage(m_owner, WM_LINK_TRANSFER_DONE, 0, 0);
}

void CKTVCommand::ReportFirmwareProgress(int stage)
{
    int text = FW_TEXT_NONE;
    bool updateDone = false;
    switch (stage) {
    case FW_ENTER:
        text = FW_TEXT_ENTER;
        m_firmwareDataPhase = 0;
        break;
    case FW_MCU_START:
        m_firmwareDataPhase = 0;
        break;
    case FW_MCU_DATA:
        if (!m_firmwareDataPhase)
            text = FW_TEXT_MCU_DATA;
        m_firmwareDataPhase = 1;
        break;
    case FW_END:
        text = FW_TEXT_UPDATED;
        m_firmwareDataPhase = 0;
        g_firmwareDone = 1;
        updateDone = true;
        break;
    case FW_DSP_ERASE:
        text = FW_TEXT_ERASE;
        m_firmwareDataPhase = 1;
        break;
    case FW_DSP_DATA:
        text = FW_TEXT_DSP_DATA;
        m_firmwareDataPhase = 1;
        break;
    case FW_DSP_END:
        text = FW_TEXT_DSP_DONE;
        m_firmwareDataPhase = 0;
        updateDone = !g_mcuImageLoaded;
        break;
    default:
        break;
    }
    PostMessage(m_owner, WM_LINK_FIRMWARE_PROGRESS, static_cast<WPARAM>(stage), text);
    if (updateDone)
        PostMessage(m_owner, WM_LINK_FIRMWARE_DONE, 0, FW_END);
}
