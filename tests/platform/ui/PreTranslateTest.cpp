// Input goes through PreTranslateMessage from the target window up its
// parents before it is dispatched; a window that returns TRUE consumes it.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/VirtualKeys.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Shared by all filtering windows, so its order is the order in which they were asked. Tests clear
// it after their setup to leave out messages from creation and focus.
std::vector<std::pair<HWND, UINT>> g_walk;

// Logs each message it is asked about and consumes one chosen key, but only when the key is meant
// for another window; its own keys pass.
class FilteringWnd : public RecordingWnd {
public:
    UINT consumeKey = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        g_walk.emplace_back(m_hWnd, pMsg->message);
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == consumeKey && pMsg->hwnd != m_hWnd;
    }
};

}  // namespace

TEST(PreTranslate, KeysWalkFromTheFocusWindowUpAndAParentCanConsumeThem)
{
    FilteringWnd top;
    CreatePopup(top);
    FilteringWnd middle;
    CreateChild(middle, top, CRect(0, 0, 150, 100), 10);
    FilteringWnd leaf;
    CreateChild(leaf, middle, CRect(5, 5, 50, 30), 11);
    top.consumeKey = VK_ESCAPE;
    leaf.SetFocus();
    // Cleared after the focus is set, so that only the messages of the key click are compared.
    g_walk.clear();
    leaf.Clear();

    QTest::keyClick(WidgetOf(leaf), Qt::Key_Escape);
    EXPECT_EQ(leaf.Count(WM_KEYDOWN), 0u);  // consumed by the top window
    EXPECT_EQ(leaf.Count(WM_CHAR), 0u);     // and so never translated
    // The filter matches WM_KEYDOWN alone, so the release of the same key still reaches the leaf.
    EXPECT_EQ(leaf.Count(WM_KEYUP), 1u);
    const std::vector<std::pair<HWND, UINT>> walkOfEsc = {
        {leaf.m_hWnd, WM_KEYDOWN}, {middle.m_hWnd, WM_KEYDOWN}, {top.m_hWnd, WM_KEYDOWN}};
    // Only the first three entries are compared, because the key release is logged after them.
    ASSERT_GE(g_walk.size(), 3u);
    EXPECT_EQ(std::vector(g_walk.begin(), g_walk.begin() + 3), walkOfEsc);

    // The top window consumes Escape only, so X passes all three windows, is dispatched and yields
    // its character.
    QTest::keyClick(WidgetOf(leaf), Qt::Key_X);
    EXPECT_EQ(leaf.Count(WM_KEYDOWN), 1u);
    EXPECT_EQ(leaf.Count(WM_CHAR), 1u);
}

TEST(PreTranslate, MouseButtonsAndPostedMessagesWalkTooButSentMessagesDoNot)
{
    FilteringWnd top;
    CreatePopup(top);
    FilteringWnd leaf;
    CreateChild(leaf, top, CRect(5, 5, 50, 30), 11);
    g_walk.clear();
    QTest::mousePress(WidgetOf(leaf), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(WidgetOf(leaf), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // The posted message waits until events are handled and walks from leaf to top then; the sent
    // one goes straight to the handler.
    leaf.PostMessage(WM_TEST_CUSTOM, 1, 2);
    ProcessEvents();
    leaf.SendMessage(WM_TEST_CUSTOM, 3, 4);
    const std::vector<std::pair<HWND, UINT>> expected = {
        {leaf.m_hWnd, WM_LBUTTONDOWN}, {top.m_hWnd, WM_LBUTTONDOWN}, {leaf.m_hWnd, WM_LBUTTONUP},
        {top.m_hWnd, WM_LBUTTONUP},    {leaf.m_hWnd, WM_TEST_CUSTOM}, {top.m_hWnd, WM_TEST_CUSTOM}};
    // The whole log is compared, so an entry left by the sent message would fail here, while the
    // count below shows that both messages arrived.
    EXPECT_EQ(g_walk, expected);
    EXPECT_EQ(leaf.Count(WM_TEST_CUSTOM), 2u);
}
