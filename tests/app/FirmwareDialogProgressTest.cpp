// The firmware update dialog open over the main view: what the link tells the
// view about an update shows on the dialog's bar and status line, up to the
// end of an update run by the view's own worker against the device's loader.

#include <string>

#include "controls/GradientProgressCtrl.h"
#include "link/FirmwareStages.h"
#include "link/FirmwareStatusText.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "link/view/FirmwareDisplays.h"
#include "link/view/UpgradeDlg.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "res/LinkDialogIds.h"
#include "tests/app/MainViewFixture.h"
#include "tests/link/FirmwareFiles.h"
#include "tests/support/TempFolder.h"

namespace {

class FirmwareDialogProgress : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        hid->EnterLoaderMode(kLoaderRestartMs);
    }
    void TearDown() override
    {
        // The path is a global and may point into this test's temporary folder, so it must not
        // reach the next test.
        g_firmwarePath = "";
        MainViewTest::TearDown();
    }

    // Runs the dialog over the view; `drive` acts while it is open. Boxes
    // shown meanwhile are recorded and answered OK.
    void WithDialogOpen(const std::function<void(CUpgradeDlg&)>& drive)
    {
        CString folder = "/firmware/*.bin";
        CUpgradeDlg dialog(view->Link(), view->Firmware(), folder, view);
        // Leaves the port list empty, so the dialog does not depend on the serial ports of the
        // machine running the test.
        dialog.SetPortLister([](SerialPortList&) {});
        // The dialog's own modal request arrives here first, and `drive` runs inside it. A message
        // box raised meanwhile calls this same function again, nested, and takes the first branch,
        // so it is answered without ending the dialog.
        const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                boxes.push_back(request.text);
                return ModalAnswer::Button(IDOK);
            }
            drive(dialog);
            // Reached once `drive` returns, also when a failed ASSERT inside it returned early:
            // such an ASSERT leaves only the lambda, so the dialog still closes.
            return ModalAnswer::Button(IDCANCEL);
        });
        dialog.DoModal();
        // The answerer refers to locals of this call and must not stay installed after it.
        SetModalAnswerer(previous);
    }

    static void Click(CWnd& dialog, int id)
    {
        // The same message a real button sends to its parent: the id in the low word, the
        // notification in the high word, and the control's handle.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }

    static CString StatusLine(const CWnd& dialog)
    {
        CString text;
        dialog.GetDlgItemText(IDC_UPGRADE_STATUS, text);
        return text;
    }

    static CGradientProgressCtrl& Bar(const CWnd& dialog)
    {
        // The cast is unchecked; it holds only while this id belongs to a gradient progress
        // control.
        return static_cast<CGradientProgressCtrl&>(*dialog.GetDlgItem(IDC_UPGRADE_PROGRESS));
    }

    TempFolder files;
};

}  // namespace

TEST_F(FirmwareDialogProgress, EachAnsweredPacketStepsTheBarAndItsStageTextShowsInTheLanguageOfTheMoment)
{
    struct Step {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* english;  // the status line afterwards
        const char* chinese;
        int bar;
    };
    // The steps build on each other. Each of the seven progress messages moves the bar by one,
    // whatever its stage, while status texts and the closing link leave it alone. A progress
    // message without a text for the language keeps the line: the enter stage changes it in
    // Chinese, but in English "Connected" stays.
    const Step steps[] = {
        {WM_LINK_STATUS_TEXT, LINK_TEXT_SEARCHING, 0, "Searching......", "Searching......", 0},
        {WM_LINK_STATUS_TEXT, LINK_TEXT_CONNECTED, 0, "Connected", "Connected", 0},
        {WM_LINK_FIRMWARE_PROGRESS, FW_ENTER, FW_TEXT_ENTER, "Connected", "固件开始更新", 1},
        {WM_LINK_STATUS_TEXT, LINK_TEXT_ERASING, 0, "Erasing......", "Erasing......", 1},
        {WM_LINK_FIRMWARE_PROGRESS, FW_DSP_ERASE, FW_TEXT_ERASE, "Erasing......", "数据传输", 2},
        {WM_LINK_FIRMWARE_PROGRESS, FW_DSP_DATA, FW_TEXT_DSP_DATA, "Programming......", "DSP更新开始", 3},
        {WM_LINK_FIRMWARE_PROGRESS, FW_MCU_START, FW_TEXT_NONE, "Programming......", "DSP更新开始", 4},
        {WM_LINK_FIRMWARE_PROGRESS, FW_MCU_DATA, FW_TEXT_MCU_DATA, "Programming......", "数据传输", 5},
        {WM_LINK_FIRMWARE_PROGRESS, FW_MCU_DATA, FW_TEXT_NONE, "Programming......", "数据传输", 6},
        {WM_LINK_FIRMWARE_PROGRESS, FW_END, FW_TEXT_UPDATED, "Update successfully!", "更新完成!", 7},
        // The link closes when the update ends; the line keeps how it ended.
        {WM_LINK_CLOSED, 0, 0, "Update successfully!", "更新完成!", 7},
    };
    for (const int chinese : {0, 1}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // Set before the dialog opens; each language gets a new dialog, so the bar starts from 0
        // again.
        g_langChinese = chinese;
        WithDialogOpen([&](CUpgradeDlg& dialog) {
            // Seven units for seven progress messages, so the position read back is the number of
            // messages so far.
            Bar(dialog).SetRange(0, 7);
            for (const Step& s : steps) {
                SCOPED_TRACE(s.english);
                // SendMessage returns only after the view has handled the message, so the line and
                // the bar can be read at once without pumping.
                view->SendMessage(s.message, s.wParam, s.lParam);
                EXPECT_EQ(StatusLine(dialog), CString(chinese ? s.chinese : s.english));
                EXPECT_EQ(Bar(dialog).GetPos(), s.bar);
            }
        });
    }
    // With no dialog open the view's handlers reach no bar.
    ASSERT_EQ(g_firmwareProgressBar, nullptr);
    view->SendMessage(WM_LINK_FIRMWARE_PROGRESS, FW_END, FW_TEXT_UPDATED);
    view->SendMessage(WM_LINK_STATUS_TEXT, LINK_TEXT_CONNECTED, 0);
    // Messages sent by hand, even the one for a finished update, bring up no box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FirmwareDialogProgress, AnUpdateFromTheDialogFillsTheBarAndEndsOnItsStatusLineAndInABox)
{
    const std::vector<BYTE> file = LongFile(ImageBytes(kDspImageSize, 5), Tagged("WMCU", ImageBytes(4 + 300, 7)));
    // Built from a range and not from a pointer, so zero bytes in the image do not cut the file
    // short.
    files.WriteText("update.bin", std::string(file.begin(), file.end()));
    g_firmwarePath = files.Path("update.bin");
    hid->SetReportPace(1);
    WithDialogOpen([&](CUpgradeDlg& dialog) {
        Click(dialog, IDC_UPGRADE_UPDATE);
        const int total = view->Firmware().GetProgressTotal();
        // Checked before any pumping: the click itself must have given the bar its range, ahead of
        // the first progress message.
        EXPECT_EQ(Bar(dialog).GetUpper(), total);
        // Mid-way through the DSP image.
        ASSERT_TRUE(PumpUntil([&] { return Bar(dialog).GetPos() > 100; }, 10000));
        EXPECT_EQ(StatusLine(dialog), CString("Programming......"));
        EXPECT_LT(Bar(dialog).GetPos(), total);
        EXPECT_EQ(g_firmwareMode, 1);

        // The worker's messages are handled only while this thread pumps, so the wait has to pump
        // and not merely sleep.
        ASSERT_TRUE(PumpUntil([] { return g_firmwareMode == 0; }, 20000));
        // Lets messages still queued when the mode dropped to 0 be handled before the final state
        // is read.
        PumpFor(20);
        EXPECT_EQ(Bar(dialog).GetPos(), total);
        EXPECT_EQ(StatusLine(dialog), CString("Update successfully!"));
        // Compares the whole list, so a second box would fail as well as a missing one.
        EXPECT_EQ(boxes, std::vector<CString>{CString("Update successfully!")});
        EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays open until the user closes it";
        EXPECT_EQ(view->IsConnected(), 0);
    });
    // The dialog shows only what the view was told; the loader's own checksum result shows that
    // the data arrived intact.
    hid->WithLoader([](const FirmwareLoader& loader) { EXPECT_EQ(loader.EndChecksumMatches(), true); });
}
