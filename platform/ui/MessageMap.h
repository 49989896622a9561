#pragma once
// Message maps: each class lists the messages, commands and notifications it
// handles; a message that its own map does not name is looked up in the map
// of its base class, and so on up to CCmdTarget.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(1001, OnApply)
//       ON_MESSAGE(WM_USER + 5, OnRefresh)
//   END_MESSAGE_MAP()
//
// Each entry carries a small function that unpacks the message parameters
// and calls the handler by its usual name and signature.

#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

class CCmdTarget;
struct NMHDR;

// One message as it reaches a map entry.
struct MessageCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT id;      // command or control id (command and notification entries)
    void* extra;  // NMHDR* of a notification, or a command's extra data
};

// Runs the handler; false when the handler declined (the _EX entries), so
// that the message goes on as if no entry had matched.
using MessageHandlerThunk = bool (*)(CCmdTarget* target, const MessageCall& call, LRESULT& result);

struct MessageMapEntry {
    UINT message;  // 0 ends a table
    UINT code;     // notification code of WM_COMMAND / WM_NOTIFY entries (low 16 bits for WM_NOTIFY)
    UINT firstId;
    UINT lastId;
    MessageHandlerThunk invoke;
};

struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

// The extra data of a notification routed through OnCmdMsg.
struct NotifyExtra {
    LRESULT* result;
    NMHDR* header;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                      \
protected:                                         \
    static const MessageMap* GetThisMessageMap();  \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                   \
            {0, 0, 0, 0, nullptr}};                                         \
        static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                        \
    }

// A map entry whose handler body is given as the last argument; inside it
// `self` is the object (of the class whose map this is), `call` the message
// and `result` the value the message returns.
#define DSP_MAP_ENTRY(message, code, first, last, ...)                                               \
    {message, static_cast<UINT>(code), static_cast<UINT>(first), static_cast<UINT>(last),            \
     [](CCmdTarget* target, [[maybe_unused]] const MessageCall& call, [[maybe_unused]] LRESULT& result) { \
         [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(target);                          \
         __VA_ARGS__;                                                                                 \
         return true;                                                                                 \
     }},

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, memberFxn) DSP_MAP_ENTRY(WM_COMMAND, 0, id, id, self->memberFxn())
#define ON_COMMAND_RANGE(first, last, memberFxn) \
    DSP_MAP_ENTRY(WM_COMMAND, 0, first, last, self->memberFxn(call.id))
#define ON_CONTROL(code, id, memberFxn) DSP_MAP_ENTRY(WM_COMMAND, code, id, id, self->memberFxn())
#define ON_CONTROL_RANGE(code, first, last, memberFxn) \
    DSP_MAP_ENTRY(WM_COMMAND, code, first, last, self->memberFxn(call.id))

// Notifications (WM_NOTIFY): handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                                  \
    DSP_MAP_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id,                                           \
                  self->memberFxn(static_cast<NotifyExtra*>(call.extra)->header,                        \
                                  static_cast<NotifyExtra*>(call.extra)->result))
#define ON_NOTIFY_RANGE(code, first, last, memberFxn)                                                   \
    DSP_MAP_ENTRY(WM_NOTIFY, static_cast<WORD>(code), first, last,                                      \
                  self->memberFxn(call.id, static_cast<NotifyExtra*>(call.extra)->header,               \
                                  static_cast<NotifyExtra*>(call.extra)->result))

// Notifications handled by the control that sent them (reflection). The
// parent does not see a reflected notification unless an _EX handler returns FALSE.
#define ON_CONTROL_REFLECT(code, memberFxn) \
    DSP_MAP_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self->memberFxn())
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                         \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0,                                      \
     [](CCmdTarget* target, const MessageCall&, LRESULT&) {                                            \
         return static_cast<ThisClass*>(target)->memberFxn() != 0;                                     \
     }},
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                              \
    DSP_MAP_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0,                           \
                  self->memberFxn(static_cast<NotifyExtra*>(call.extra)->header,                        \
                                  static_cast<NotifyExtra*>(call.extra)->result))
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                          \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0,                                       \
     [](CCmdTarget* target, const MessageCall& call, LRESULT&) {                                       \
         return static_cast<ThisClass*>(target)->memberFxn(static_cast<NotifyExtra*>(call.extra)->header, \
                                                           static_cast<NotifyExtra*>(call.extra)->result) != 0; \
     }},

// Any message by number: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    DSP_MAP_ENTRY(message, 0, 0, 0, result = self->memberFxn(call.wParam, call.lParam))
