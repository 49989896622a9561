// Parents, owners, ids and the window that a dialog item id names.

#include <gtest/gtest.h>

#include "tests/platform/ui/TestWindows.h"

TEST(WindowFamily, GetDlgItemFindsTheFirstChildMadeWithTheId)
{
    RecordingWnd parent;
    CreatePopup(parent);
    RecordingWnd graph;
    RecordingWnd other;
    RecordingWnd host;
    CreateChild(graph, parent, CRect(0, 0, 10, 10), 1000);
    CreateChild(other, parent, CRect(0, 20, 10, 30), 1001);
    // Shares id 1000 with graph but is made later, so a lookup that followed the stacking order
    // would find this one once it is raised.
    CreateChild(host, parent, CRect(0, 0, 0, 0), 1000, 0);
    // Raising a later window must not change which one the id finds.
    host.BringWindowToTop();
    EXPECT_EQ(parent.GetDlgItem(1000), &graph);
    EXPECT_EQ(parent.GetDlgItem(1001), &other);
    EXPECT_EQ(parent.GetDlgItem(5), nullptr);
    EXPECT_EQ(graph.GetDlgCtrlID(), 1000);
    EXPECT_EQ(graph.GetParent(), &parent);
    EXPECT_TRUE(parent.IsChild(&other));
    // The walk through the children also begins with the one made first, though host has been
    // raised above it.
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &graph);
    EXPECT_EQ(graph.GetWindow(GW_HWNDNEXT), &other);
}

TEST(WindowFamily, DisablingAnOwnerLeavesItsOwnedPopupEnabled)
{
    RecordingWnd owner;
    CreatePopup(owner);
    RecordingWnd box;
    // Without WS_CHILD the window handle passed here becomes the owner and not a parent, so box is
    // a top-level window of its own.
    box.CreateEx(0, nullptr, "box", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 50, owner.m_hWnd, nullptr);
    RecordingWnd child;
    CreateChild(child, owner, CRect(0, 0, 10, 10), 1);
    EXPECT_EQ(box.GetParent(), &owner);
    EXPECT_EQ(box.GetOwner(), &owner);
    // EnableWindow returns whether the window was disabled before the call: FALSE here, TRUE when
    // it is enabled again below.
    EXPECT_FALSE(owner.EnableWindow(FALSE));
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_TRUE(box.IsWindowEnabled());
    // The child was never disabled itself; it follows its parent's state and comes back with it.
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(owner.EnableWindow(TRUE));
    EXPECT_TRUE(child.IsWindowEnabled());
}

TEST(WindowFamily, DestroyingAWindowTakesItsChildrenAndOwnedPopups)
{
    auto owner = std::make_unique<RecordingWnd>();
    CreatePopup(*owner);
    RecordingWnd child;
    RecordingWnd popup;
    CreateChild(child, *owner, CRect(0, 0, 10, 10), 1);
    popup.CreateEx(0, nullptr, "p", WS_POPUP, 0, 0, 10, 10, owner->m_hWnd, nullptr);
    // Kept aside because destroying the window clears m_hWnd in the child object.
    const HWND childHandle = child.m_hWnd;
    owner->DestroyWindow();
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_EQ(popup.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(childHandle));
    // Lets events still queued for the destroyed windows run while child and popup, the C++
    // objects, exist.
    ProcessEvents();
}

TEST(WindowFamily, StylesAreTheWin32BitsWithVisibilityAndEnablingLive)
{
    RecordingWnd parent;
    CreatePopup(parent);
    RecordingWnd child;
    CreateChild(child, parent, CRect(0, 0, 10, 10), 1, WS_TABSTOP);
    // Masked to the three bits in question, as the style may hold others.
    EXPECT_EQ(child.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_TABSTOP), WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    // The first argument is removed and the second added; the result is TRUE because the style
    // changed.
    EXPECT_TRUE(child.ModifyStyle(WS_TABSTOP, WS_GROUP));
    EXPECT_EQ(child.GetStyle() & (WS_TABSTOP | WS_GROUP), WS_GROUP);
    child.ShowWindow(SW_HIDE);
    EXPECT_FALSE(child.GetStyle() & WS_VISIBLE);
    child.EnableWindow(FALSE);
    EXPECT_TRUE(child.GetStyle() & WS_DISABLED);
    EXPECT_EQ(GetWindowLong(child.m_hWnd, GWL_ID), 1);
    char name[32];
    EXPECT_GT(GetClassName(child.m_hWnd, name, sizeof name), 0);
    EXPECT_STREQ(name, "AfxWnd");
}

TEST(WindowFamily, ChildGeometryIsInParentClientCoordinates)
{
    RecordingWnd parent;
    CreatePopup(parent, 300, 200);
    RecordingWnd child;
    CreateChild(child, parent, CRect(10, 20, 110, 70), 1);
    CRect client;
    child.GetClientRect(&client);
    // The client rectangle starts at (0, 0) whatever the position: 110 - 10 gives the width 100
    // and 70 - 20 the height 50.
    EXPECT_EQ(client, CRect(0, 0, 100, 50));
    CRect window;
    child.GetWindowRect(&window);
    // GetWindowRect answers in screen coordinates, so the rectangle is brought back to the
    // parent's client area before it is compared.
    parent.ScreenToClient(&window);
    EXPECT_EQ(window, CRect(10, 20, 110, 70));
    // SWP_NOMOVE makes the two zeros count for nothing: the corner stays at (10, 20), and the size
    // 40 by 30 puts the other one at (50, 50).
    child.SetWindowPos(nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER);
    child.GetWindowRect(&window);
    parent.ScreenToClient(&window);
    EXPECT_EQ(window, CRect(10, 20, 50, 50));
    // Takes a position and a size, not two corners: 5 + 7 = 12 and 6 + 8 = 14.
    child.MoveWindow(5, 6, 7, 8);
    child.GetWindowRect(&window);
    parent.ScreenToClient(&window);
    EXPECT_EQ(window, CRect(5, 6, 12, 14));
}
