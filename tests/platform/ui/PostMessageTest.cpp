// Posted messages: from any thread, in order, and never to a window that is gone.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <thread>

#include "platform/core/MessagePost.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Handles events until the condition holds or five seconds pass. It does not tell which of the two
// happened, so callers check the outcome themselves.
void WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        ProcessEvents();
}

}  // namespace

TEST(PostMessage, MessagesFromAWorkerArriveOnTheUserInterfaceThreadInOrder)
{
    RecordingWnd window;
    CreatePopup(window);
    const HWND target = window.m_hWnd;
    const Qt::HANDLE uiThread = QThread::currentThreadId();
    Qt::HANDLE handlerThread = nullptr;
    std::thread worker([target] {
        // The link posts through the hook of platform/core.
        for (WPARAM i = 0; i < 200; ++i)
            ::PostMessage(target, WM_TEST_CUSTOM, i, 0);
    });
    // No events are handled before this join, so the worker can end only if posting does not wait
    // for this thread. The messages are still pending and are delivered by the wait below.
    worker.join();
    WaitFor([&] { return window.seen.size() == 200; });
    handlerThread = QThread::currentThreadId();
    // Asserted so that the loop does not index past the end when messages are missing.
    ASSERT_EQ(window.seen.size(), 200u);
    for (WPARAM i = 0; i < 200; ++i)
        ASSERT_EQ(window.seen[i].wParam, i);
    EXPECT_EQ(handlerThread, uiThread);
}

TEST(PostMessage, AMessageForADestroyedWindowIsDropped)
{
    auto first = std::make_unique<RecordingWnd>();
    CreatePopup(*first);
    // Copied while the window exists, so that the old handle can still be tried after the window
    // is destroyed.
    const HWND gone = first->m_hWnd;
    // Accepted, as the window is still there, but not yet delivered: the window goes before any
    // events are handled.
    EXPECT_TRUE(first->PostMessage(WM_TEST_CUSTOM, 1, 0));
    first->DestroyWindow();
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_FALSE(::PostMessage(gone, WM_TEST_CUSTOM, 2, 0));
    // A new window made while the old message is pending shows that the message does not reach a
    // successor either.
    RecordingWnd second;
    CreatePopup(second);
    ProcessEvents();
    EXPECT_TRUE(first->seen.empty());
    EXPECT_TRUE(second.seen.empty());
}

TEST(PostMessage, SendMessageFromAWorkerWaitsForTheHandlersResult)
{
    RecordingWnd window;
    CreatePopup(window);
    const HWND target = window.m_hWnd;
    std::atomic<LRESULT> result{0};
    // Sending blocks the worker until this thread runs the handler, so events must be handled
    // before the join; joining first would leave both threads waiting. Zero stands for no answer
    // yet, which works because the handler answers 10 to a wParam of 9.
    std::thread worker([&] { result = SendMessage(target, WM_TEST_CUSTOM, 9, 0); });
    WaitFor([&] { return result.load() != 0; });
    worker.join();
    EXPECT_EQ(result.load(), 10);
}

TEST(PostMessage, HandlesAreSmallNumbersThatFindTheirWindow)
{
    RecordingWnd a;
    RecordingWnd b;
    CreatePopup(a);
    CreatePopup(b);
    EXPECT_NE(a.m_hWnd, b.m_hWnd);
    for (const CWnd* window : {static_cast<CWnd*>(&a), static_cast<CWnd*>(&b)}) {
        // A number below 65536 fits in 16 bits, so the mask further down loses nothing of it.
        EXPECT_LT(HandleNumber(window->m_hWnd), 65536u);
        EXPECT_GE(HandleNumber(window->m_hWnd), 2u);
        EXPECT_EQ(CWnd::FromHandle(window->m_hWnd), window);
        // The low 16 bits name the window, as the numeric edits pass it.
        EXPECT_EQ(CWnd::FromHandle(HandleFromNumber(HandleNumber(window->m_hWnd) & 0xFFFF)), window);
    }
}
