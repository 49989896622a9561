// Leave and hover arrive only while a tracking request is armed, once per request.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/ui/VirtualKeys.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Arms a request for the window. The default hover time of 1 millisecond keeps the hover test
// short.
void Track(CWnd& window, DWORD flags, DWORD hoverTime = 1)
{
    TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), flags, window.m_hWnd, hoverTime};
    EXPECT_TRUE(TrackMouseEvent(&request));
}

class HoverWnd : public RecordingWnd {
public:
    int hovers = 0;

protected:
    afx_msg void OnMouseHover(UINT, CPoint) { ++hovers; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HoverWnd, RecordingWnd)
    ON_WM_MOUSEHOVER()
END_MESSAGE_MAP()

class CursorWnd : public RecordingWnd {
protected:
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT)
    {
        // The handler sets the cursor itself and returns TRUE to say the message is dealt with, so
        // the default cursor is not set over it.
        SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CursorWnd, RecordingWnd)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

class KeyStateWnd : public RecordingWnd {
public:
    // SHORT is signed, so the high bit of a key state makes the value negative: below 0 means
    // held, 0 or more means up.
    SHORT controlAtKeyDown = 0;
    SHORT tabAtKeyDown = 0;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT)
    {
        // The states are read inside the handler because keyClick releases Control before it
        // returns; asking afterwards would find it up.
        if (nChar == 'V') {
            controlAtKeyDown = GetKeyState(VK_CONTROL);
            tabAtKeyDown = GetKeyState(VK_TAB);
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyStateWnd, RecordingWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

}  // namespace

TEST(MouseTracking, LeaveComesOnceAfterARequestAndNeverWithoutOne)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 100);
    HoverWnd child;
    CreateChild(child, parent, CRect(10, 10, 60, 40), 1);
    QWindow* window = WidgetOf(parent)->windowHandle();

    // (20, 20) lies inside the child and (150, 80) outside it, so this pair enters and leaves once
    // with nothing armed.
    QTest::mouseMove(window, QPoint(20, 20));
    QTest::mouseMove(window, QPoint(150, 80));
    EXPECT_EQ(child.Count(WM_MOUSELEAVE), 0u);

    QTest::mouseMove(window, QPoint(20, 20));
    // Armed while the pointer is already over the child. The first way out uses the request up, so
    // the second adds nothing and the count stays at 1.
    Track(child, TME_LEAVE);
    QTest::mouseMove(window, QPoint(150, 80));
    QTest::mouseMove(window, QPoint(20, 20));
    QTest::mouseMove(window, QPoint(150, 80));
    EXPECT_EQ(child.Count(WM_MOUSELEAVE), 1u);
}

TEST(MouseTracking, HoverComesAfterTheHoverTimeWhileThePointerRests)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 100);
    HoverWnd child;
    CreateChild(child, parent, CRect(10, 10, 60, 40), 1);
    QTest::mouseMove(WidgetOf(parent)->windowHandle(), QPoint(20, 20));
    Track(child, TME_HOVER | TME_LEAVE, 1);
    QElapsedTimer clock;
    clock.start();
    // Ends at the first hover or after two seconds, so a hover that never comes fails the check
    // below instead of hanging the test.
    while (child.hovers == 0 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(child.hovers, 1);
    // The hover request is used up; the leave request still stands.
    TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, child.m_hWnd, 0};
    // TME_QUERY arms nothing: it writes what is still pending into the structure, replacing the
    // flags passed in.
    TrackMouseEvent(&query);
    EXPECT_EQ(query.dwFlags, TME_LEAVE);
}

TEST(MouseTracking, TheSetCursorHandlerChoosesTheCursor)
{
    CursorWnd window;
    CreatePopup(window);
    // The move over the window leads to WM_SETCURSOR, whose handler picks the shape checked on the
    // widget.
    QTest::mouseMove(WidgetOf(window), QPoint(10, 10));
    EXPECT_EQ(WidgetOf(window)->cursor().shape(), Qt::SizeAllCursor);
}

TEST(KeyState, TheHighBitTellsWhetherAKeyIsHeld)
{
    KeyStateWnd window;
    CreatePopup(window);
    window.SetFocus();
    // The click presses Control, clicks V and lets Control go, so the handler sees Control held
    // and Tab up, and Control is up again afterwards.
    QTest::keyClick(WidgetOf(window), Qt::Key_V, Qt::ControlModifier);
    EXPECT_LT(window.controlAtKeyDown, 0);
    EXPECT_GE(window.tabAtKeyDown, 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    QTest::keyPress(WidgetOf(window), Qt::Key_Tab);
    EXPECT_LT(GetKeyState(VK_TAB), 0);
    QTest::keyRelease(WidgetOf(window), Qt::Key_Tab);
    EXPECT_GE(GetKeyState(VK_TAB), 0);
}
