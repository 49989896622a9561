/*
 * Keeps the records to send in order, with the head as the one being exchanged. Taking records out
 * also sets g_serialRecord to null, and removing an answered head clears the timeout count and
 * link flags as well.
 */
#include "link/KTVCommand.h"

#include "link/TransportState.h"
#include "model/LanguageText.h"
#include "model/LinkState.h"
#include "platform/core/MessageBoxHook.h"

namespace {

constexpr int kAttemptWarningLimit = 10;
constexpr LanguageText kDataError{"数据错误!", "Data error!"};

}  // namespace

void CKTVCommand::AddRecord(std::unique_ptr<CSendData> record)
{
    if (!record)
        return;
    // The limit itself still passes: 10 attempts give no message, 11 do. The count must be read
    // before the record is moved into the queue.
    if (record->GetAttempts() > kAttemptWarningLimit)
        CoreMessageBox(kDataError.Pick(), MB_OK);
    m_queue.Append(std::move(record));
}

void CKTVCommand::RemoveHead()
{
    // A late reply may arrive after the queue was emptied.
    if (!m_queue.Head())
        return;
    m_queue.RemoveHead();
    g_wifiTimeouts = 0;
    ResetLinkFlags();
    g_serialRecord = nullptr;
}

void CKTVCommand::ClearQueue()
{
    m_queue.RemoveAll();
    g_serialRecord = nullptr;
    ResetParser();
}

void CKTVCommand::RewindHead()
{
    if (CSendData* head = m_queue.Head())
        head->Rewind();
}

int CKTVCommand::GetHeadStage() const
{
    const CSendData* head = m_queue.Head();
    return head ? head->GetFirmwareStage() : 0;
}
