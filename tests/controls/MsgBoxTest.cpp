// The self-closing message box: one hidden host, and a box that its timer
// closes directly, leaving every other window and box alone.

#include <gtest/gtest.h>

#include <QTimer>

#include "controls/MsgBox.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalRun.h"
#include "tests/controls/ControlTestWindows.h"

namespace {

// A window that notes every key it receives.
class KeyWatcher : public CWnd {
public:
    int keys = 0;

protected:
    afx_msg void OnKeyDown(UINT, UINT, UINT) { ++keys; }
    afx_msg void OnChar(UINT, UINT, UINT) { ++keys; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyWatcher, CWnd)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

// Lets the real boxes run for one test.
class RealBoxes {
public:
    RealBoxes() : m_previous(SetModalAnswerer({})) {}
    ~RealBoxes() { SetModalAnswerer(m_previous); }

private:
    ModalAnswerer m_previous;
};

// Closes a box still open after the limit with the given button, so that a
// fault fails the test instead of hanging it.
class Watchdog {
public:
    Watchdog(int milliseconds, int result)
    {
        QTimer::singleShot(milliseconds, &m_context, [this, result] { fired = EndOpenMessageBox(result); });
    }
    bool fired = false;

private:
    QObject m_context;  // the timer goes with the watchdog
};

class MsgBoxOnView : public testing::Test {
protected:
    void SetUp() override
    {
        view.Open(300, 200);
        ASSERT_TRUE(watcher.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &view, 4000));
        watcher.SetFocus();
        box.CreateHost(&view);
        ProcessEvents();
    }

    void TickSoon() { box.PostMessage(WM_TIMER, TIMER_MSGBOX_CLOSE); }

    RecordingParent view;
    KeyWatcher watcher;
    CMsgBox box;
};

TEST_F(MsgBoxOnView, TheHostIsOneHiddenChildOfTheViewWithItsNameAndId)
{
    const HWND first = box.m_hWnd;
    box.CreateHost(&view);
    EXPECT_EQ(box.m_hWnd, first);
    int hosts = 0;
    for (CWnd* child = view.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CString name;
        child->GetWindowText(name);
        if (name == CString(kMsgBoxHostName))
            ++hosts;
    }
    EXPECT_EQ(hosts, 1);
    EXPECT_EQ(box.GetDlgCtrlID(), 1000);
    EXPECT_FALSE(box.IsWindowVisible());
}

TEST_F(MsgBoxOnView, TheBoxClosesAtTheTickAsByItsOkButtonWithoutAKeyReachingAnotherWindow)
{
    RealBoxes real;
    TickSoon();
    Watchdog watchdog(3000, IDOK);
    EXPECT_EQ(box.ShowMessage("Connection failure!"), IDOK);
    EXPECT_FALSE(watchdog.fired);
    ProcessEvents();
    EXPECT_EQ(watcher.keys, 0);
}

TEST_F(MsgBoxOnView, ABoxClosedEarlyLeavesNoTickToCloseAnotherBox)
{
    {
        const ModalAnswerer before = SetModalAnswerer([](const ModalRequest&) { return ModalAnswer::Button(IDOK); });
        EXPECT_EQ(box.ShowMessage("Connection failure!"), IDOK);
        SetModalAnswerer(before);
    }
    RealBoxes real;
    TickSoon();  // a tick that was on its way when the box closed
    Watchdog watchdog(300, IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Another question", MB_OKCANCEL), IDCANCEL);
    EXPECT_TRUE(watchdog.fired);
    EXPECT_EQ(watcher.keys, 0);
}

}  // namespace
