/*
 * Declares the records passed with owner-draw messages, the values their fields take, and a test
 * that recognises the control colour messages.
 */
#pragma once
// The records of owner-drawn controls: what to draw (WM_DRAWITEM) and how
// high an item is (WM_MEASUREITEM).

#include "platform/ui/GdiTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

// Kinds of control, for CtlType: plain numbers, to be compared for equality.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODT_HEADER = 100;
constexpr UINT ODT_TAB = 101;
constexpr UINT ODT_LISTVIEW = 102;

// Bits for itemAction, saying why a drawing is requested.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

// Bits for itemState, which can be combined: 0x0011 is a selected item that also has the focus, so
// test them with & and not ==.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;
constexpr UINT ODS_HOTLIGHT = 0x0040;
constexpr UINT ODS_NOFOCUSRECT = 0x0200;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    UINT_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    // The handler of WM_MEASUREITEM writes the item's size into the record for the sender to read.
    UINT itemHeight;
    UINT_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// The class library's one map entry for every WM_CTLCOLORxxx message.
constexpr UINT WM_CTLCOLOR = 0x0019;

// Relies on the Win32 numbering, where these messages form one unbroken run from MSGBOX to STATIC;
// WM_CTLCOLOR itself lies outside it.
constexpr bool IsColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}
