/*
 * Catches three Ctrl shortcuts before the message is dispatched, and only while this field has the
 * focus. Returning TRUE ends the message there; everything else goes on to the base class.
 */
#include "controls/SN_Edit.h"
#include "platform/ui/VirtualKeys.h"

BOOL CSN_Edit::PreTranslateMessage(MSG* pMsg)
{
    const bool controlDown = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (pMsg->message == WM_KEYDOWN && GetFocus() == this && controlDown) {
        switch (pMsg->wParam) {
        case 'A':
        case 'a':
            SetSel(0, -1);
            return TRUE;
        case 'C':
        case 'c':
            SetSel(0, -1);
            Copy();
            return TRUE;
        case 'V':
        case 'v':
            Paste();
            return TRUE;
        default:
            break;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}
