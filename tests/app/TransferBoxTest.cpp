// The transfer box and the communication monitor of the main view.

#include "link/LinkViewMessages.h"
#include "link/TransportState.h"
#include "link/view/LinkWindows.h"
#include "link/view/LockDataDlg.h"
#include "model/LinkState.h"
#include "tests/app/MainViewFixture.h"

namespace {

// Checks that the box shown during a transfer blocks the window it was opened from and gives it
// back once hidden. The tests steer it through globals: g_transferBusy keeps the box up while it
// is non-zero, g_programDlg names the second window a batch can block, and g_langChinese picks the
// texts. Tests that set these globals put them back before they end. The last test covers the log
// texts of the monitor instead.
class TransferBox : public MainViewTest {
protected:
    CDisplayDlg& Box() { return *view->TransferBox(); }
    CString BoxCaption()
    {
        CString caption;
        Box().GetWindowText(caption);
        return caption;
    }
};

}  // namespace

TEST_F(TransferBox, ItCannotBeClosedAndHidesAtTheFirstTickAfterTheBatch)
{
    g_transferBusy = 1;
    Box().ShowTransfer(0);
    EXPECT_EQ(BoxCaption(), CString("Data transmission"));
    Box().SendMessage(WM_CLOSE);
    // Gives the box time to tick while the batch is still busy, so staying visible shows that
    // neither the close message nor a tick has hidden it.
    PumpFor(450);
    EXPECT_TRUE(Box().IsWindowVisible());
    EXPECT_FALSE(view->IsWindowEnabled());
    g_transferBusy = 0;
    ASSERT_TRUE(PumpUntil([this] { return !Box().IsWindowVisible(); }, 1000));
    EXPECT_TRUE(view->IsWindowEnabled());
}

TEST_F(TransferBox, HidingEnablesAgainWhicheverWindowABatchBlocked)
{
    CWnd programDialog;
    ASSERT_TRUE(programDialog.CreateEx(0, nullptr, "Program", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    g_programDlg = &programDialog;
    g_transferBusy = 1;
    Box().ShowTransfer(0);
    // A second batch from the program dialog while the first one shows.
    Box().ShowTransfer(1);
    EXPECT_TRUE(view->IsWindowEnabled());
    EXPECT_FALSE(programDialog.IsWindowEnabled());
    Box().HideTransfer();
    EXPECT_TRUE(view->IsWindowEnabled());
    EXPECT_TRUE(programDialog.IsWindowEnabled());
    g_programDlg = nullptr;
    g_transferBusy = 0;
    programDialog.DestroyWindow();
}

TEST_F(TransferBox, ChineseTextsAndADisconnectHidesTheBoxAtOnce)
{
    g_langChinese = 1;
    g_transferBusy = 1;
    Box().ShowTransfer(0);
    EXPECT_EQ(BoxCaption(), CString("数据传输"));
    view->SendMessage(WM_LINK_CLOSED);
    EXPECT_FALSE(Box().IsWindowVisible());
    EXPECT_TRUE(view->IsWindowEnabled());
    g_langChinese = 0;
    g_transferBusy = 0;
}

TEST_F(TransferBox, MonitorEntriesCarryTheirStampAndLineEndAndClearEmptiesBoth)
{
    CLockDataDlg& monitor = *view->Monitor();
    EXPECT_FALSE(monitor.IsWindowVisible());
    monitor.AppendWritten("AA 01", 1, 1);
    const CString expected = CString("AA 01 (") + FormatElapsedSeconds(g_perfNow) + ")\r\n";
    EXPECT_EQ(monitor.WrittenLog(), expected);
    // The number arguments choose the extras: 1, 1 above gives stamp and line end, 0, 2 gives
    // neither, and 2, 1 gives the line end alone, so BB and CC share one line.
    monitor.AppendRead(CString("BB"), 0, 2);
    monitor.AppendRead("CC", 2, 1);
    EXPECT_EQ(monitor.ReadLog(), CString("BBCC\r\n"));
    monitor.SendMessage(WM_COMMAND, MAKEWPARAM(1222, BN_CLICKED), 0);
    EXPECT_EQ(monitor.WrittenLog(), CString(""));
    EXPECT_EQ(monitor.ReadLog(), CString(""));
}
