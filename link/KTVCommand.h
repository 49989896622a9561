#pragma once
// The command object of the link: the queue of records to send and the parser
// of the device's replies. Callers hold g_linkLock around every use; the object
// has no lock of its own.

#include <array>
#include <memory>

#include "link/SendDataQueue.h"
#include "model/SendData.h"
#include "platform/core/RuntimeClass.h"
#include "platform/core/WinTypes.h"

class CKTVCommand : public CObject {
public:
    // Send queue.

    // Appends the record (none: nothing). A record sent more than ten times is
    // reported to the user, and still queued.
    void AddRecord(std::unique_ptr<CSendData> record);
    // The record being sent, or nullptr.
    CSendData* GetHead() const { return m_queue.Head(); }
    int GetCount() const { return m_queue.GetCount(); }
    // Deletes the record being sent (it was answered) and clears the link
    // state that belonged to it; nothing when the queue is empty.
    void RemoveHead();
    // Deletes every record and resets the parser.
    void ClearQueue();
    // The record being sent starts again from its first report.
    void RewindHead();
    // Firmware stage of the record being sent, 0 when there is none.
    int GetHeadStage() const;

    // The window that receives the link's messages (the main view).
    void SetOwner(HWND owner) { m_owner = owner; }
    HWND GetOwner() const { return m_owner; }

    // Reply parser.

    // Forgets any frame gathered so far.
    void ResetParser();

private:
    static constexpr int kParseBufferSize = 300;

    HWND m_owner = nullptr;
    CSendDataQueue m_queue;

    // The reply being gathered, from its last sync byte on.
    std::array<BYTE, kParseBufferSize> m_frameBuffer{};
    int m_gathered = 0;
    int m_synced = 0;
    int m_syncCount = 0;
};
