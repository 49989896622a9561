#pragma once
// The base of everything that has a message map: windows, and the document
// and application objects that commands are routed through.

#include "platform/core/RuntimeClass.h"
#include "platform/ui/MessageMap.h"

// Filled by OnCmdMsg when it is only asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* target;
};

// Command codes beside the control notification codes.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs the handler of command nID with notification code nCode from the
    // map (WM_COMMAND entries; a notification passes MAKELONG(code, WM_NOTIFY)
    // and a NotifyExtra). With pHandlerInfo it only reports whether one exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The first entry of this object's maps for a message (not WM_COMMAND or
    // WM_NOTIFY entries), or null.
    const MessageMapEntry* FindMessageEntry(UINT message) const;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Runs the first entry for (message, code, id) that accepts it.
    bool DispatchMapEntry(UINT message, UINT code, const MessageCall& call, LRESULT& result);
};
