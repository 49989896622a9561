#include "res/ChannelLinkTemplates.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
// Centred over the main window, where the toggle was clicked.
constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFirstRadio = kShown | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = kShown | BS_AUTORADIOBUTTON;

// The templates give only the windows' sizes: the question on top, the
// choices below it one per line, OK and Cancel at the foot.
constexpr int kLeft = 12;
constexpr int kChoiceLeft = 24;
constexpr int kChoiceWidth = 150;
constexpr int kLineHeight = 10;

const DialogControl kPairControls[] = {
    {ControlKind::Static, IDC_PAIR_LINK_QUESTION, "Which channel data should be applied? ", kLeft, 10, 165, kLineHeight,
     kShown | SS_LEFT},
    {ControlKind::Button, IDC_PAIR_LINK_FIRST, "CH1.Front Left be applied?", kChoiceLeft, 28, kChoiceWidth, kLineHeight,
     kFirstRadio},
    {ControlKind::Button, IDC_PAIR_LINK_SECOND, "CH2.Front Right be applied? ", kChoiceLeft, 46, kChoiceWidth,
     kLineHeight, kRadio},
    {ControlKind::Button, IDOK, "OK", 36, 72, 50, 14, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {ControlKind::Button, IDCANCEL, "Cancel", 103, 72, 50, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

constexpr DialogControl WholeCarChoice(int i, const char* text, DWORD style)
{
    return {ControlKind::Button, IDC_WHOLE_CAR_LINK_FIRST + i, text, kChoiceLeft, 26 + 14 * i, kChoiceWidth, kLineHeight,
            style};
}

// CH6 is no reference of the whole car: its choice is there, hidden.
const DialogControl kWholeCarControls[] = {
    {ControlKind::Static, IDC_WHOLE_CAR_LINK_QUESTION, "Which channel data should be applied? ", kLeft, 10, 165,
     kLineHeight, kShown | SS_LEFT},
    WholeCarChoice(0, "CH1.Front Left  be applied?", kFirstRadio),
    WholeCarChoice(1, "CH2.Front Right be applied?", kRadio),
    WholeCarChoice(2, "CH3.Rear Left be applied?", kRadio),
    WholeCarChoice(3, "CH4.Rear Right be applied?", kRadio),
    WholeCarChoice(4, "CH5.Sub be applied?", kRadio),
    WholeCarChoice(5, "CH6 be applied?", WS_CHILD | BS_AUTORADIOBUTTON),
    {ControlKind::Button, IDOK, "OK", 36, 115, 50, 14, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {ControlKind::Button, IDCANCEL, "Cancel", 101, 115, 50, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

}  // namespace

const DialogTemplate kPairLinkTemplate{IDD_PAIR_LINK, 0, 0, 189, 96, kModal, 0, "Link", "Arial", 10, kPairControls};

const DialogTemplate kWholeCarLinkTemplate{
    IDD_WHOLE_CAR_LINK, 0, 0, 187, 139, kModal, 0, "Grouping of all channel", "Arial", 10, kWholeCarControls};
