/*
 * Lays out the program groups dialog as a table of control rows and binds it to the window's size,
 * style and font in one DialogTemplate. The style sets build on each other, and rows add WS_GROUP
 * where a new group starts. Row order matters as much as the coordinates: it decides tab order,
 * stacking and the extent of each radio group.
 */
#include "res/ProgramTemplate.h"

#include "res/ProgramDlgIds.h"

namespace {

// Base of the style sets below. The two device mode radios spell out their style with WS_CHILD but
// no WS_VISIBLE, so they are created hidden.
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
// The low four bits of a button style hold one type number, not separate flags: BS_GROUPBOX is 7
// and BS_AUTORADIOBUTTON 9, and combining them gives 15, which is neither. Add only window styles
// such as WS_GROUP.
constexpr DWORD kFrame = kShown | BS_GROUPBOX;
constexpr DWORD kLabel = kShown | SS_LEFT;
constexpr DWORD kPush = kShown | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kRadio = kShown | BS_AUTORADIOBUTTON;
// The group runs from this radio up to the next row with WS_GROUP. The recall choices end at their
// Recall button, so, counting from 0, "Recall data from PC" is position 3, and a radio inserted
// before it would shift that. Arrow keys move within the group, so one tab stop is enough.
constexpr DWORD kFirstRadio = kRadio | WS_GROUP | WS_TABSTOP;
// ES_AUTOHSCROLL lets a name run past the narrow field; without it, typing stops at the right
// edge.
constexpr DWORD kNameEdit = kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
// LVS_SHOWSELALWAYS keeps the chosen row marked after focus moves to a button. A report list shows
// no rows until code inserts columns.
constexpr DWORD kList = kShown | WS_BORDER | WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

// The programs and the computer commands sit on the left, inside the part of
// the dialog that its window shows; the effect groups to the right and the
// default setup below lie outside it. Each radio group is consecutive in
// template order, which gives the radios their values; each frame follows
// the controls it holds, so that it lies beneath them.
const DialogControl kProgramControls[] = {
    {ControlKind::Static, IDC_PROGRAM_ID_LABEL, "ID:", 11, 18, 19, 10, kLabel},
    {ControlKind::Static, IDC_PROGRAM_GROUP_NUMBER, "1", 30, 18, 12, 10, kLabel},
    {ControlKind::Static, IDC_PROGRAM_NAME_LABEL, "Name:", 43, 18, 24, 10, kLabel},
    {ControlKind::Edit, IDC_PROGRAM_GROUP_NAME, "", 67, 16, 59, 13, kNameEdit},
    {ControlKind::ListView, IDC_PROGRAM_GROUP_LIST, "", 10, 34, 116, 98, kList},
    {ControlKind::Button, IDC_PROGRAM_STORE_GROUP, "Store", 10, 137, 36, 14, kPush | WS_GROUP},
    {ControlKind::Button, IDC_PROGRAM_RECALL_GROUP, "Recall", 50, 137, 36, 14, kPush},
    {ControlKind::Button, IDC_PROGRAM_DELETE_GROUP, "Delete", 90, 137, 36, 14, kPush},
    {ControlKind::Button, IDC_PROGRAM_RECALL_MODE, "Recall Scene data form Device", 11, 160, 110, 10,
     WS_CHILD | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::Button, IDC_PROGRAM_STORE_MODE, "Store Scene data to Device", 11, 172, 110, 10,
     WS_CHILD | BS_AUTORADIOBUTTON},
    {ControlKind::Button, IDC_PROGRAM_DEVICE_FRAME, "Device Program", 5, 4, 125, 152, kFrame | WS_GROUP},

    {ControlKind::Button, IDC_PROGRAM_RECALL_ALL_EFFECTS_PC, "Recall all Effect data from PC", 392, 118, 130, 10,
     kFirstRadio},
    {ControlKind::Button, IDC_PROGRAM_RECALL_ALL_PC, "Recall all data from PC", 141, 22, 104, 10, kRadio},
    {ControlKind::Button, IDC_PROGRAM_RECALL_EFFECT_PC, "Recall Effect data from PC", 392, 130, 130, 10, kRadio},
    {ControlKind::Button, IDC_PROGRAM_RECALL_ONE_PC, "Recall data from PC", 141, 38, 104, 10, kRadio},
    {ControlKind::Button, IDC_PROGRAM_RECALL_PC, "Recall", 171, 56, 40, 14, kPush | WS_GROUP},
    {ControlKind::Button, IDC_PROGRAM_STORE_ALL_EFFECTS_PC, "Store all Effect data to PC", 392, 142, 130, 10,
     kFirstRadio},
    {ControlKind::Button, IDC_PROGRAM_STORE_ALL_PC, "Store all data to PC", 141, 88, 104, 10, kRadio},
    {ControlKind::Button, IDC_PROGRAM_STORE_EFFECT_PC, "Store Effect data to PC", 392, 154, 130, 10, kRadio},
    {ControlKind::Button, IDC_PROGRAM_STORE_ONE_PC, "Store data to PC", 141, 104, 104, 10, kRadio},
    {ControlKind::Button, IDC_PROGRAM_STORE_PC, "Store", 171, 122, 40, 14, kPush | WS_GROUP},
    {ControlKind::Button, IDC_PROGRAM_PC_FRAME, "PC Program", 134, 4, 114, 152, kFrame | WS_GROUP},

    {ControlKind::Static, IDC_PROGRAM_EFFECT_LABEL, "Effect Data:", 262, 6, 60, 10, kLabel},
    {ControlKind::ListView, IDC_PROGRAM_EFFECT_LIST, "", 262, 18, 116, 160, kList},
    {ControlKind::Static, IDC_PROGRAM_EFFECT_NUMBER, "", 386, 18, 60, 10, kLabel},
    {ControlKind::Edit, IDC_PROGRAM_EFFECT_NAME, "", 386, 32, 60, 13, kNameEdit},
    {ControlKind::Button, IDC_PROGRAM_STORE_EFFECT, "Store", 386, 52, 40, 14, kPush | WS_GROUP},
    {ControlKind::Button, IDC_PROGRAM_RECALL_EFFECT, "Recall", 386, 70, 40, 14, kPush},
    {ControlKind::Button, IDC_PROGRAM_DELETE_EFFECT, "Delete", 386, 88, 40, 14, kPush},

    {ControlKind::Button, IDC_PROGRAM_DEFAULT_CURRENT, "Store Current Effect&&Scene to Default", 12, 198, 236, 10,
     kFirstRadio},
    {ControlKind::Button, IDC_PROGRAM_DEFAULT_SELECTED, "Store Selected Effect&Scene to Default", 12, 210, 236, 10,
     kRadio},
    {ControlKind::Button, IDC_PROGRAM_SET_DEFAULT, "Set", 110, 223, 40, 14, kPush | WS_GROUP},
    {ControlKind::Button, IDC_PROGRAM_DEFAULT_FRAME, "Default Setup", 5, 184, 250, 56, kFrame | WS_GROUP},
};

}  // namespace

// The controls reach x 522 and y 240, inside the 584 by 246 units given here. Dialog units scale
// with the font, so another face or size would resize every rectangle.
const DialogTemplate kProgramDlgTemplate{IDD_PROGRAM,
                                         0,
                                         0,
                                         584,
                                         246,
                                         DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         0,
                                         "Program",
                                         "System",
                                         8,
                                         kProgramControls};
