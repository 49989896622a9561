// Mouse capture: the capturing window gets the mouse wherever it is.

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "tests/platform/ui/TestWindows.h"

TEST(MouseCapture, TheCapturingChildKeepsGettingMovesOutsideItself)
{
    // The child covers x 10 to 60 and y 10 to 40 of the parent, so (250, 150) is well outside it
    // and would belong to the parent without the capture.
    RecordingWnd parent;
    CreatePopup(parent, 300, 200);
    RecordingWnd child;
    CreateChild(child, parent, CRect(10, 10, 60, 40), 1);
    child.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &child);
    child.Clear();
    parent.Clear();

    // The events go to the top-level native window, so the choice between parent and child is left
    // to the code under test.
    QWindow* window = WidgetOf(parent)->windowHandle();
    QTest::mouseMove(window, QPoint(250, 150));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));

    EXPECT_GE(child.Count(WM_MOUSEMOVE), 1u);
    EXPECT_EQ(child.Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(child.Count(WM_LBUTTONUP), 1u);
    EXPECT_EQ(parent.Count(WM_MOUSEMOVE) + parent.Count(WM_LBUTTONDOWN), 0u);
    // In the child's own coordinates, outside its client area; no cursor
    // requests while it holds the capture.
    EXPECT_EQ(CPoint(child.seen.back().lParam), CPoint(240, 140));
    EXPECT_EQ(child.Count(WM_SETCURSOR), 0u);

    // With the capture gone the pointer's place decides again: (200, 120) is over the parent
    // alone, so the child gets no more moves.
    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    ASSERT_EQ(child.Count(WM_CAPTURECHANGED), 1u);
    child.Clear();
    QTest::mouseMove(window, QPoint(200, 120));
    EXPECT_EQ(child.Count(WM_MOUSEMOVE), 0u);
    EXPECT_GE(parent.Count(WM_MOUSEMOVE), 1u);
}

TEST(MouseCapture, TakingTheCaptureTellsTheWindowThatHadIt)
{
    RecordingWnd first;
    RecordingWnd second;
    CreatePopup(first);
    CreatePopup(second);
    first.SetCapture();
    EXPECT_EQ(second.SetCapture(), &first);
    // Asserted because the next line reads the last message, which must be the capture change; its
    // lParam names the window that takes over.
    ASSERT_EQ(first.Count(WM_CAPTURECHANGED), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(first.seen.back().lParam), second.m_hWnd);
    // The capture is shared by the whole program, so it is given back before both windows go.
    ReleaseCapture();
}
