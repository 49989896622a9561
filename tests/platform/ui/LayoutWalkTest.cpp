// The layout walk finds what a person would see cut or covered, and passes
// what the design places on purpose: each case is a small pop-up dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include <QCoreApplication>

#include "platform/ui/Dialog.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowHost.h"
#include "tests/platform/ui/TestApplication.h"
#include "tests/support/LayoutWalk.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION;

using Found = std::set<std::pair<std::string, int>>;

// The walk's findings on a dialog built from the controls, as fault and id
// (the lower id of two that overlap).
Found Walked(std::span<const DialogControl> controls)
{
    // The application must exist before the dialog creates its first widget.
    EnsureTestApplication();
    // The template takes the controls as a span, so the caller's array has to outlive this call.
    const DialogTemplate dialog{1, 0, 0, 160, 80, kPopup, 0, "walk", "Arial", 8, controls};
    CDialog window(dialog, nullptr);
    EXPECT_TRUE(window.CreateIndirect(&dialog, nullptr));
    window.ShowWindow(SW_SHOW);
    // Lets the pending show and layout events run first, so that the walk sees the controls where
    // they finally stand.
    QCoreApplication::processEvents();
    Found found;
    // An overlap names two controls, and taking the lower id makes the result independent of which
    // was met first: 31 over 30 and 30 over 31 both give 30. Being a set, it also merges repeats
    // of the same fault and id.
    for (const LayoutFinding& finding : WalkLayout(*window.Host()->Widget(), "walk"))
        found.emplace(finding.fault, finding.otherId ? std::min(finding.id, finding.otherId) : finding.id);
    window.DestroyWindow();
    return found;
}

}  // namespace

TEST(LayoutWalk, AWindowWhoseControlsAndTextsFitHasNoFindings)
{
    // Close but correct placing: the group box surrounds other controls, the spin starts at 84
    // exactly where the edit ends (44 + 40), and the button ends at 150 of 160 across and 74 of 80
    // down. The doubled ampersand shows as a single one.
    const DialogControl controls[] = {
        {ControlKind::Button, 10, "Frame", 4, 4, 100, 60, kShown | BS_GROUPBOX},
        {ControlKind::Static, 11, "Gain", 10, 16, 30, 10, kShown | SS_LEFT},
        {ControlKind::Edit, 12, "12", 44, 14, 40, 14, kShown | WS_BORDER},
        {ControlKind::UpDown, 13, "", 84, 14, 10, 14, kShown | UDS_ALIGNRIGHT},
        {ControlKind::Button, 14, "&&OK", 110, 60, 40, 14, kShown | BS_PUSHBUTTON},
        {ControlKind::Button, 15, "Check", 10, 40, 50, 10, kShown | BS_AUTOCHECKBOX},
    };
    EXPECT_EQ(Walked(controls), Found{});
}

TEST(LayoutWalk, FindsControlsOutsideTheWindowOrTheirVisibleParent)
{
    // The button ends at 140 + 40 = 180, past the dialog's width of 160. The text at 200 lies
    // wholly outside but lacks WS_VISIBLE.
    const DialogControl controls[] = {
        {ControlKind::Button, 20, "Far", 140, 60, 40, 14, kShown | BS_PUSHBUTTON},
        {ControlKind::Static, 21, "Hidden", 200, 10, 40, 10, WS_CHILD | SS_LEFT},  // not visible: not judged
    };
    EXPECT_EQ(Walked(controls), (Found{{"outside the window", 20}}));
}

TEST(LayoutWalk, FindsOverlapsButNotAGroupAroundItsContentsOrASpinOnItsBuddy)
{
    // Edit 30 reaches x 50 and y 24 while edit 31 starts at (40, 16), so they share 10 by 8 units.
    // Spin 34 lies inside edit 33 and is passed as its buddy. Text 35 runs from 140 to 155 across
    // the group's right edge at 150, which is reported under the group's lower id 32.
    const DialogControl controls[] = {
        {ControlKind::Edit, 30, "", 10, 10, 40, 14, kShown | WS_BORDER},
        {ControlKind::Edit, 31, "", 40, 16, 40, 14, kShown | WS_BORDER},
        {ControlKind::Button, 32, "Group", 90, 4, 60, 40, kShown | BS_GROUPBOX},
        {ControlKind::Edit, 33, "", 96, 16, 30, 14, kShown | WS_BORDER},
        {ControlKind::UpDown, 34, "", 118, 16, 8, 14, kShown},
        // Across the group's frame line: covered by the walk.
        {ControlKind::Static, 35, "x", 140, 30, 15, 10, kShown | SS_LEFT},
    };
    EXPECT_EQ(Walked(controls), (Found{{"overlaps another control", 30}, {"overlaps another control", 32}}));
}

TEST(LayoutWalk, FindsTextsTheirBoxesCut)
{
    // Both directions are covered: 40, 41 and 42 are too wide for their boxes, 43 may wrap but has
    // no height for further lines, and 44 is short enough but its box of 6 units is lower than a
    // line of text.
    const DialogControl controls[] = {
        {ControlKind::Static, 40, "A caption far too long for its box", 10, 10, 30, 10, kShown | SS_LEFTNOWORDWRAP},
        {ControlKind::Button, 41, "Recall every preset", 10, 24, 30, 14, kShown | BS_PUSHBUTTON},
        {ControlKind::Edit, 42, "12345678901234567890", 10, 42, 30, 14, kShown | WS_BORDER},
        {ControlKind::Static, 43, "Wraps onto lines it has no room for", 80, 10, 30, 10, kShown | SS_LEFT},
        {ControlKind::Edit, 44, "0dB", 80, 42, 30, 6, kShown | WS_BORDER},
        // The style's box and gap take more than a fixed allowance would.
        {ControlKind::Button, 45, "ByPass", 80, 58, 36, 10, kShown | BS_AUTOCHECKBOX},
    };
    EXPECT_EQ(Walked(controls), (Found{{"text cut by its box", 40},
                                       {"text cut by its box", 41},
                                       {"text cut by its box", 42},
                                       {"text cut by its box", 43},
                                       {"text cut by its box", 44},
                                       {"text cut by its box", 45}}));
}

TEST(LayoutWalk, FindsAViewThatLeavesPartOfItsFrameBare)
{
    EnsureTestApplication();
    constexpr int kViewPane = 0xE900;
    // The frame is 300 high: a view of 300 fills it, and one of 260 leaves a bare strip of 40
    // below.
    for (const int height : {300, 260}) {
        CWnd frame;
        frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
        CWnd view;
        view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, height), &frame, kViewPane);
        QCoreApplication::processEvents();
        Found found;
        for (const LayoutFinding& finding : WalkLayout(*frame.Host()->Widget(), "frame"))
            found.emplace(finding.fault, finding.id);
        // The fault is reported under the view's id, not the frame's.
        const Found expected = height == 300 ? Found{} : Found{{"does not fill its parent's client area", kViewPane}};
        EXPECT_EQ(found, expected) << height;
        // The child is destroyed before the frame that holds it.
        view.DestroyWindow();
        frame.DestroyWindow();
    }
}
