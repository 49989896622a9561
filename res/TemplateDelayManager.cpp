/*
 * Describes the delay manager dialog as constant data: one table of controls and a DialogTemplate
 * that refers to it. Each row gives a control's kind, id, text, place, size and style. Channel k,
 * counted from 0, has label 9100 + k, edit 9110 + k and spin 9120 + k, so these ids must stay
 * consecutive for code that adds a channel index to a base id.
 */
#include "res/DelayManagerTemplate.h"

namespace {

// A control without WS_VISIBLE is still created with its dialog, so GetDlgItem finds it and it
// takes messages. The sixth spin can thus hold a value while hidden.
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kHidden = WS_CHILD;

// The six delays in three rows of two (CH1 and CH2 first), the link toggles
// and the unit below them, the mode files and OK and Cancel at the bottom.
// The sixth spin and the position buttons stay hidden.
const DialogControl kDelayManagerControls[] = {
    {ControlKind::Static, 9100, "CH1", 20, 32, 24, 10, kShown | SS_LEFT},
    {ControlKind::Edit, 9110, "", 46, 30, 76, 14, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, 9120, "", 122, 30, 10, 14, kShown | UDS_ARROWKEYS},
    {ControlKind::Static, 9101, "CH2", 150, 32, 24, 10, kShown | SS_LEFT},
    {ControlKind::Edit, 9111, "", 176, 30, 76, 14, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, 9121, "", 252, 30, 10, 14, kShown | UDS_ARROWKEYS},
    {ControlKind::Static, 9102, "CH3", 20, 66, 24, 10, kShown | SS_LEFT},
    {ControlKind::Edit, 9112, "", 46, 64, 76, 14, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, 9122, "", 122, 64, 10, 14, kShown | UDS_ARROWKEYS},
    {ControlKind::Static, 9103, "CH4", 150, 66, 24, 10, kShown | SS_LEFT},
    {ControlKind::Edit, 9113, "", 176, 64, 76, 14, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, 9123, "", 252, 64, 10, 14, kShown | UDS_ARROWKEYS},
    {ControlKind::Static, 9104, "CH5", 20, 100, 24, 10, kShown | SS_LEFT},
    {ControlKind::Edit, 9114, "", 46, 98, 76, 14, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, 9124, "", 122, 98, 10, 14, kShown | UDS_ARROWKEYS},
    {ControlKind::Static, 9105, "CH6", 150, 100, 24, 10, kShown | SS_LEFT},
    {ControlKind::Edit, 9115, "", 176, 98, 76, 14, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, 9125, "", 252, 98, 10, 14, kHidden | UDS_ARROWKEYS},
    {ControlKind::Button, 2066, "1", 20, 8, 16, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2067, "2", 38, 8, 16, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2068, "3", 56, 8, 16, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2069, "4", 74, 8, 16, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2296, "", 20, 140, 40, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, 2297, "", 66, 140, 40, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, 2260, "", 150, 140, 28, 12, kShown | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::Button, 2269, "", 20, 190, 30, 12, kShown | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::Button, 2270, "", 56, 190, 30, 12, kShown | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::Button, IDOK, "", 150, 188, 50, 16, kShown | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::Button, IDCANCEL, "", 206, 188, 50, 16, kShown | BS_OWNERDRAW | WS_TABSTOP},
};

}  // namespace

// Places and sizes are dialog units, scaled by the dialog's font, so another font resizes the
// whole layout. Controls must stay inside 270 by 228: the right-hand spins end at 252 + 10 = 262
// and the bottom buttons at 188 + 16 = 204.
const DialogTemplate kDelayManagerTemplate{IDD_DELAY_MANAGER, 0, 0, 270, 228, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0,
                                           "Delay Manager", "System", 10, kDelayManagerControls};
