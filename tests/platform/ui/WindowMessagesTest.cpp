// Qt events reach the window's handlers as window messages.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/VirtualKeys.h"
#include "tests/platform/ui/TestWindows.h"

TEST(WindowMessages, AMouseMoveIsPrecededBySetCursorAndCarriesClientCoordinates)
{
    RecordingWnd window;
    CreatePopup(window);
    QTest::mouseMove(WidgetOf(window), QPoint(30, 40));
    QTest::mousePress(WidgetOf(window), Qt::LeftButton, Qt::ShiftModifier, QPoint(31, 41));
    QTest::mouseRelease(WidgetOf(window), Qt::LeftButton, Qt::NoModifier, QPoint(31, 41));

    const std::vector<UINT> messages = window.Messages();
    // The least that can arrive is cursor and move, cursor and press, then the release. Stopping
    // here also keeps the index of the press below from running under zero.
    ASSERT_GE(messages.size(), 5u);
    // Every move and press is preceded by WM_SETCURSOR naming the window and the message.
    for (size_t i = 0; i < window.seen.size(); ++i) {
        const SeenMessage& m = window.seen[i];
        if (m.message != WM_MOUSEMOVE && m.message != WM_LBUTTONDOWN)
            continue;
        // A move or press as the very first message would have nothing before it to look at.
        ASSERT_GT(i, 0u);
        const SeenMessage& before = window.seen[i - 1];
        EXPECT_EQ(before.message, static_cast<UINT>(WM_SETCURSOR));
        EXPECT_EQ(reinterpret_cast<HWND>(before.wParam), window.m_hWnd);
        // The low word holds the hit-test code and the high word the mouse message that is about
        // to follow.
        EXPECT_EQ(LOWORD(static_cast<DWORD>(before.lParam)), HTCLIENT);
        EXPECT_EQ(HIWORD(static_cast<DWORD>(before.lParam)), m.message);
    }
    // The press is next to last, so nothing may be recorded between it and the release.
    const SeenMessage& down = window.seen[window.seen.size() - 2];
    EXPECT_EQ(down.message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(CPoint(down.lParam), CPoint(31, 41));
    // The button going down already counts as held in its own message; on release it no longer
    // does, which leaves 0.
    EXPECT_EQ(down.wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(window.seen.back().message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(window.seen.back().wParam, 0u);
}

TEST(WindowMessages, AKeyPressGivesKeyDownThenTheTypedCharacterThenKeyUp)
{
    RecordingWnd window;
    CreatePopup(window);
    window.SetFocus();
    // Drops what taking the focus recorded, so only the keys are left.
    window.Clear();
    QTest::keyClick(WidgetOf(window), Qt::Key_A);
    QTest::keyClick(WidgetOf(window), Qt::Key_Return);
    QTest::keyClick(WidgetOf(window), Qt::Key_C, Qt::ControlModifier);

    std::vector<std::pair<UINT, WPARAM>> seen;
    for (const SeenMessage& m : window.seen)
        if (m.message == WM_KEYDOWN || m.message == WM_CHAR || m.message == WM_KEYUP)
            seen.emplace_back(m.message, m.wParam);
    // Key messages carry the virtual key, 'A' whatever the case, while WM_CHAR carries the typed
    // character 'a'. Ctrl+C types 3, as C is the third letter, and the Ctrl key has its own
    // messages round those of C.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'},       {WM_CHAR, 'a'},         {WM_KEYUP, 'A'},
        {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13},          {WM_KEYUP, VK_RETURN},
        {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'C'},     {WM_CHAR, 3},
        {WM_KEYUP, 'C'},         {WM_KEYUP, VK_CONTROL},
    };
    EXPECT_EQ(seen, expected);
}

TEST(WindowMessages, FocusMovesAreReportedToBothWindowsWithTheOtherOne)
{
    RecordingWnd parent;
    CreatePopup(parent);
    RecordingWnd first;
    RecordingWnd second;
    CreateChild(first, parent, CRect(0, 0, 50, 20), 1);
    CreateChild(second, parent, CRect(0, 30, 50, 50), 2);
    first.SetFocus();
    // first has just gained the focus; clearing that leaves only the loss to be counted.
    first.Clear();
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(second.SetFocus(), &first);
    EXPECT_EQ(CWnd::GetFocus(), &second);
    ASSERT_EQ(first.Count(WM_KILLFOCUS), 1u);
    // For both messages wParam names the other window: the one gaining the focus here, the one
    // losing it below.
    EXPECT_EQ(reinterpret_cast<HWND>(first.seen.back().wParam), second.m_hWnd);
    ASSERT_EQ(second.Count(WM_SETFOCUS), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(second.seen.back().wParam), first.m_hWnd);
}

TEST(WindowMessages, SentMessagesRunTheHandlerAtOnceAndReturnItsResult)
{
    RecordingWnd window;
    CreatePopup(window);
    EXPECT_EQ(window.SendMessage(WM_TEST_CUSTOM, 41, 7), 42);
    // Exactly one entry also means that creating the popup leaves nothing behind in seen.
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(window.seen[0].lParam, 7);
    // A message nobody handles goes to the default processing.
    EXPECT_EQ(window.SendMessage(WM_USER + 77, 1, 2), 0);
}

TEST(WindowMessages, WheelDeltasArriveInNotchesOf120WithScreenCoordinates)
{
    RecordingWnd window;
    CreatePopup(window);
    QWidget* widget = WidgetOf(window);
    const QPoint local(20, 30);
    // The angle delta of -120 is one notch towards the user; the pixel delta stays null.
    QWheelEvent wheel(QPointF(local), QPointF(widget->mapToGlobal(local)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the event can live on the stack and the message can
    // be checked at once.
    QCoreApplication::sendEvent(widget, &wheel);
    ASSERT_EQ(window.Count(WM_MOUSEWHEEL), 1u);
    const SeenMessage& m = window.seen.back();
    // The delta is the signed high word of wParam and the key state is the low word.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(m.wParam), -120);
    EXPECT_EQ(LOWORD(m.wParam), MK_CONTROL);
    const QPoint screen = widget->mapToGlobal(local);
    // Mouse moves and presses carry client coordinates, but the wheel carries screen ones, so the
    // local point is mapped first.
    EXPECT_EQ(CPoint(m.lParam), CPoint(screen.x(), screen.y()));
}
