/*
 * Finds and runs the message-map handlers of an object. VisitEntries walks the map of the object's
 * own class and then those of its bases, EntryMatches decides whether an entry fits, and OnCmdMsg
 * turns a command or notification into such a search. A derived class's entries are seen first and
 * so take precedence over its bases'.
 */
#include "platform/ui/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // Message 0 is the end mark that VisitEntries stops at, and the null base ends the chain of
    // maps.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

namespace {

bool EntryMatches(const MessageMapEntry& entry, UINT message, UINT code, UINT id)
{
    if (entry.message != message)
        return false;
    // Commands match a range of ids: an entry from 100 to 110 takes 105 but not 111.
    if (message == WM_COMMAND || message == WM_NOTIFY)
        return entry.code == code && id >= entry.firstId && id <= entry.lastId;
    if (message == WM_REFLECT_BASE + WM_COMMAND || message == WM_REFLECT_BASE + WM_NOTIFY)
        return entry.code == code;
    return true;
}

// Visits the entries of a class's map and then of its bases' maps, in order,
// until the visitor returns true.
template <class Visit>
bool VisitEntries(const MessageMap* map, Visit visit)
{
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->message != 0; ++entry) {
            if (visit(*entry))
                return true;
        }
    }
    return false;
}

}  // namespace

bool CCmdTarget::DispatchMapEntry(UINT message, UINT code, const MessageCall& call, LRESULT& result)
{
    return VisitEntries(GetMessageMap(), [&](const MessageMapEntry& entry) {
        // An entry whose invoke returns false does not end the search, so a later entry or a base
        // class can still take the message.
        return EntryMatches(entry, message, code, call.id) && entry.invoke(this, call, result);
    });
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const
{
    const MessageMapEntry* found = nullptr;
    VisitEntries(GetMessageMap(), [&](const MessageMapEntry& entry) {
        if (entry.message == message)
            found = &entry;
        return found != nullptr;
    });
    return found;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // CN_UPDATE_COMMAND_UI is -1, whose high word is 0xFFFF and not WM_NOTIFY, so it is looked up
    // as a WM_COMMAND entry with code 0xFFFFFFFF.
    const bool notify = HIWORD(static_cast<DWORD>(nCode)) == WM_NOTIFY;
    const UINT message = notify ? WM_NOTIFY : WM_COMMAND;
    const UINT code = notify ? LOWORD(static_cast<DWORD>(nCode)) : static_cast<UINT>(nCode);
    // A query runs no handler, and target is written only when an entry was found.
    if (pHandlerInfo) {
        const bool exists = VisitEntries(GetMessageMap(), [&](const MessageMapEntry& entry) {
            return EntryMatches(entry, message, code, nID);
        });
        if (exists)
            pHandlerInfo->target = this;
        return exists ? TRUE : FALSE;
    }
    const MessageCall call{message, nID, 0, nID, pExtra};
    LRESULT result = 0;
    return DispatchMapEntry(message, code, call, result) ? TRUE : FALSE;
}
