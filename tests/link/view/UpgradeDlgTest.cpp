// The firmware update dialog: its texts, the file chosen through the file
// dialog and remembered, the hidden port list, and a cancel mid-update.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <fstream>

#include "link/FirmwareFlags.h"
#include "link/FirmwareSettings.h"
#include "link/FirmwareUpdate.h"
#include "link/IoWorkerEvents.h"
#include "link/view/FirmwareDisplays.h"
#include "link/view/UpgradeDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonFileDialogs.h"
#include "res/LinkDialogIds.h"
#include "tests/link/FirmwareFiles.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/link/view/DialogProbe.h"
#include "tests/link/view/PortFixtures.h"
#include "tests/platform/ui/ModalAnswers.h"
#include "tests/support/PersonInput.h"
#include "tests/support/TempSettings.h"

namespace {

// The base fixture supplies the link session and the recorded message boxes; this one adds a
// firmware file, the settings and the file dialog's folder.
class UpgradeDialog : public LinkSessionTest {
protected:
    void SetUp() override
    {
        // The base is set up first and taken down last, so the session is there for as long as
        // this fixture's own state is in use.
        LinkSessionTest::SetUp();
        g_firmwarePath = "";
        folder = "/firmware/*.bin";
    }
    void TearDown() override
    {
        // The path is global and is shown by the next dialog to open, so a file of this test must
        // not stay in it.
        g_firmwarePath = "";
        LinkSessionTest::TearDown();
    }

    // A small MCU-only file in the test's folder.
    CString WriteMcuFile() const
    {
        const CString path = settings.Folder().Path("update.bin");
        const std::vector<BYTE> file = Tagged("WMCU", ImageBytes(40, 3));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk when its path is returned.
        std::ofstream(path.c_str(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                            static_cast<std::streamsize>(file.size()));
        return path;
    }

    // Runs the dialog; `drive` acts on it and answers its run, `files` any file dialog.
    int Run(CUpgradeDlg& dialog, const std::function<int()>& drive,
            const std::function<ModalAnswer(const ModalRequest&)>& files = nullptr)
    {
        // Browse opens the file dialog while `drive` is still running, so this answerer is entered
        // a second time from within itself. The kind of request tells the two apart.
        ScopedAnswerer answerer([&](const ModalRequest& request) {
            if (request.kind == ModalKind::OpenFile && files)
                return files(request);
            // A request that is neither the dialog nor an expected file dialog fails the test
            // here.
            EXPECT_EQ(request.kind, ModalKind::Dialog);
            return ModalAnswer::Button(drive());
        });
        return static_cast<int>(dialog.DoModal());
    }

    TempSettings settings;
    FirmwareUpdate update;
    // The dialog works on this very string: after Browse a test finds the new folder in it.
    CString folder;
};

}  // namespace

TEST_F(UpgradeDialog, ShowsItsTextsInBothLanguagesWithTheModeChoiceHidden)
{
    // The status and path rows have the same text twice, as neither depends on the language.
    const Texts texts[] = {
        {0, "Device Firmware Update", "设备固件更新"},
        {IDC_UPGRADE_LINK_GROUP, "Communication interface", "通信接口"},
        {IDC_UPGRADE_FILE_GROUP, "Update File", "Hex文件"},
        {IDC_UPGRADE_FILE_LABEL, "Hex File", "Hex文件"},
        {IDC_UPGRADE_TOOL_LABEL, "Communication interface", "通信接口"},
        {IDC_UPGRADE_BROWSE, "Browse", "浏览"},
        {IDC_UPGRADE_UPDATE, "Update", "更新"},
        {IDC_UPGRADE_QUIT, "Quit", "退出"},
        {IDC_UPGRADE_STATUS, "", ""},
        {IDC_UPGRADE_PATH, "/old/update.bin", "/old/update.bin"},
    };
    // The path must be set before the dialog opens, because it fills its path field from this
    // global.
    g_firmwarePath = "/old/update.bin";
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        CUpgradeDlg dialog(*session, update, folder);
        dialog.SetPortLister(Ports({}));
        Run(dialog, [&] {
            ExpectTexts(dialog, texts, chinese);
            // These controls exist but are hidden, which is why the texts of some of them could
            // still be checked above.
            for (const int id : {IDC_UPGRADE_USB, IDC_UPGRADE_WIFI, IDC_UPGRADE_COM, IDC_UPGRADE_PORTS,
                                 IDC_UPGRADE_LINK_GROUP, IDC_UPGRADE_FILE_LABEL, IDC_UPGRADE_TOOL_LABEL})
                EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
            // With the choice hidden the user cannot change it, so the checked button decides:
            // USB.
            EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_UPGRADE_USB, IDC_UPGRADE_COM), IDC_UPGRADE_USB);
            // While the dialog is open, these globals lead to its progress bar and status line, so
            // progress can be shown without knowing the dialog.
            EXPECT_EQ(static_cast<CWnd*>(g_firmwareProgressBar), dialog.GetDlgItem(IDC_UPGRADE_PROGRESS));
            EXPECT_EQ(static_cast<CWnd*>(g_firmwareStatusLine), dialog.GetDlgItem(IDC_UPGRADE_STATUS));
            return IDCANCEL;
        });
    }
    // The dialogs are gone by now, so a pointer that was not reset would lead to a destroyed
    // window.
    EXPECT_EQ(g_firmwareProgressBar, nullptr) << "no bar outlives its dialog";
    EXPECT_EQ(g_firmwareStatusLine, nullptr);
}

// The dialog is set to 385 by 220 pixels, its outer size once a frame is
// drawn: its controls stay within the client area that leaves under a frame
// like the system's (about 380 by 190), and the button texts fit their faces.
TEST_F(UpgradeDialog, ItsControlsLieInsideItsFixedSizeAndTheButtonTextsFit)
{
    const int buttons[] = {IDC_UPGRADE_BROWSE, IDC_UPGRADE_UPDATE, IDC_UPGRADE_QUIT};
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        CUpgradeDlg dialog(*session, update, folder);
        dialog.SetPortLister(Ports({}));
        Run(dialog, [&] {
            CRect outer;
            dialog.GetWindowRect(&outer);
            EXPECT_EQ(outer.Size(), CSize(385, 220));
            CRect client;
            dialog.GetClientRect(&client);
            // The smaller of each pair counts. A client area of 385 by 220, with no frame drawn,
            // is cut to 380 by 190, while one already smaller is used as it is.
            const CRect underAFrame(0, 0, std::min(client.right, 380), std::min(client.bottom, 190));
            int shown = 0;
            for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
                if (!child->IsWindowVisible())
                    continue;
                ++shown;
                CRect rect;
                child->GetWindowRect(&rect);
                // GetWindowRect answers in screen coordinates, so the rectangle must be converted
                // before it is compared with the client area.
                dialog.ScreenToClient(&rect);
                CRect inside;
                // A rectangle equals its intersection only when it lies wholly inside. One from
                // 300 to 390 across would be cut to 300 to 380 and fail.
                inside.IntersectRect(rect, underAFrame);
                EXPECT_EQ(inside, rect) << "control " << child->GetDlgCtrlID() << " chinese " << chinese;
            }
            // The count keeps the loop honest: with no visible control it would check nothing and
            // still pass.
            EXPECT_EQ(shown, 7);
            for (const int id : buttons) {
                CWnd* button = dialog.GetDlgItem(id);
                const QFontMetrics metrics = button->Host()->Widget()->fontMetrics();
                CRect face;
                button->GetClientRect(&face);
                const QString text = QString::fromUtf8(ItemText(dialog, id).c_str());
                // The text needs 12 pixels to spare across and 4 down, so a text 40 pixels wide
                // asks for a face of at least 52. Both languages are measured, as their widths
                // differ.
                EXPECT_LE(metrics.horizontalAdvance(text) + 12, face.Width()) << id << " chinese " << chinese;
                EXPECT_LE(metrics.height() + 4, face.Height()) << id << " chinese " << chinese;
            }
            return IDCANCEL;
        });
    }
}

TEST_F(UpgradeDialog, TheStatusLineDrawsInRedAndTheFileGroupDrawsTheCaptionOfTheLanguage)
{
    for (const auto& [chinese, expected] : {std::pair{0, "Update File"}, std::pair{1, "Hex文件"}}) {
        const char* const caption = expected;  // a lambda may not capture a structured binding in clang 14
        g_langChinese = chinese;
        CUpgradeDlg dialog(*session, update, folder);
        dialog.SetPortLister(Ports({}));
        Run(dialog, [&] {
            // The text is written through the global pointer, so this also shows that the pointer
            // leads to the line on screen.
            g_firmwareStatusLine->SetWindowText("Erasing......");
            const CDrawingLog status = PaintLogged(*g_firmwareStatusLine);
            const DrawRecord* stage = status.FindText("Erasing......");
            // FindText gives null when the text was not drawn, so the pointer is tested before its
            // colour is read.
            EXPECT_TRUE(stage && stage->color == RGB(255, 0, 0)) << "the stage text in red";
            // The paint log is used because the control's stored text alone would not show what is
            // drawn on the screen.
            const CDrawingLog group = PaintLogged(*dialog.GetDlgItem(IDC_UPGRADE_FILE_GROUP));
            EXPECT_NE(group.FindText(caption), nullptr) << caption;
            EXPECT_EQ(group.FindText("Hex File"), nullptr) << "the template's caption is gone";
            return IDCANCEL;
        });
    }
}

TEST_F(UpgradeDialog, BrowseShowsTheChosenFileAndRemembersIt)
{
    LoadFirmwareSettings(g_firmwarePath, folder);
    const CString chosen = WriteMcuFile();
    CUpgradeDlg dialog(*session, update, folder);
    dialog.SetPortLister(Ports({}));
    // The requests are collected during the run and checked after it, where an ASSERT can leave
    // the test function itself.
    std::vector<ModalRequest> asked;
    Run(dialog, [&] {
        Click(dialog, IDC_UPGRADE_BROWSE);
        EXPECT_STREQ(ItemText(dialog, IDC_UPGRADE_PATH).c_str(), chosen.c_str());
        return IDCANCEL;
    }, [&](const ModalRequest& request) {
        asked.push_back(request);
        return ModalAnswer::Paths({chosen});
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_STREQ(asked[0].initialPath.c_str(), "/firmware/*.bin");
    EXPECT_STREQ(asked[0].filter.c_str(), "*.bin||");
    const DWORD asks = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    // Masking with the three wanted bits lets other bits be set without failing the comparison.
    EXPECT_EQ(asked[0].type & asks, asks);  // the file dialog adds its own style bits
    EXPECT_STREQ(g_firmwarePath.c_str(), chosen.c_str());
    // The folder is kept with its *.bin pattern, the same form in which it is handed to the file
    // dialog as its initial path.
    EXPECT_TRUE(std::string(folder.c_str()).ends_with("/DataFile/*.bin")) << folder.c_str();

    // Reloading and then reading into new variables shows that the choice was saved, not merely
    // left in the globals.
    settings.Reload();
    CString path, savedFolder;
    LoadFirmwareSettings(path, savedFolder);
    EXPECT_STREQ(path.c_str(), chosen.c_str());
    EXPECT_STREQ(savedFolder.c_str(), folder.c_str());
}

TEST_F(UpgradeDialog, ACancelledFileChoiceChangesNothing)
{
    g_firmwarePath = "/old/update.bin";
    CUpgradeDlg dialog(*session, update, folder);
    dialog.SetPortLister(Ports({}));
    Run(dialog, [&] {
        Click(dialog, IDC_UPGRADE_BROWSE);
        EXPECT_STREQ(ItemText(dialog, IDC_UPGRADE_PATH).c_str(), "/old/update.bin");
        return IDCANCEL;
    }, [](const ModalRequest&) { return ModalAnswer::Button(IDCANCEL); });
    // Cancel must leave three things alone: the field on the dialog, the global path and the
    // folder for the next file dialog.
    EXPECT_STREQ(g_firmwarePath.c_str(), "/old/update.bin");
    EXPECT_STREQ(folder.c_str(), "/firmware/*.bin");
}

TEST_F(UpgradeDialog, APortListerThatFailsLeavesTheSinglePortNull)
{
    CUpgradeDlg dialog(*session, update, folder);
    // This lister adds one port before it throws, so the list must be emptied again and not just
    // left as it is.
    dialog.SetPortLister(FailingPorts());
    Run(dialog, [&] {
        auto& list = static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_UPGRADE_PORTS));
        EXPECT_EQ(list.GetCount(), 1);
        CString entry;
        // The entry is read at the selected position, so this also needs "NULL" to be selected and
        // not only listed.
        list.GetLBText(list.GetCurSel(), entry);
        EXPECT_STREQ(entry.c_str(), "NULL");
        return IDCANCEL;
    });
}

TEST_F(UpgradeDialog, AnUnreadableFileStartsNothingAndEmptiesThePath)
{
    CUpgradeDlg dialog(*session, update, folder);
    dialog.SetPortLister(Ports({}));
    // The event is reset first, so that finding it set later can come only from what happens
    // during this run.
    g_linkEvent.ResetEvent();
    Run(dialog, [&] {
        // The path goes into the field alone, not into the global, so Update must read the file
        // name from the dialog.
        dialog.SetDlgItemText(IDC_UPGRADE_PATH, settings.Folder().Path("missing.bin"));
        Click(dialog, IDC_UPGRADE_UPDATE);
        EXPECT_STREQ(ItemText(dialog, IDC_UPGRADE_PATH).c_str(), "");
        return IDCANCEL;
    });
    EXPECT_EQ(g_firmwareMode, 0);
    // The worker is running (suspended here): a write it waits on goes on.
    EXPECT_EQ(WaitForSingleObject(g_linkEvent, 0), WAIT_OBJECT_0);
    // The event is global too, so it is not left set for the next test.
    g_linkEvent.ResetEvent();
    // An ASSERT, because the next line reads the first box and needs it to exist.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_STREQ(boxes.Boxes()[0].text.c_str(), "Hex File error!");
}

TEST_F(UpgradeDialog, QuitDuringAnUpdatePausesTheWorkerClosesTheLinkAndSaysItFailed)
{
    // Without an open link the update could not get under way, and the checks below would mean
    // nothing.
    ASSERT_TRUE(ConnectOnline());
    g_firmwarePath = WriteMcuFile();
    CUpgradeDlg dialog(*session, update, folder);
    dialog.SetPortLister(Ports({}));
    const int result = Run(dialog, [&] {
        Click(dialog, IDC_UPGRADE_UPDATE);
        EXPECT_EQ(g_firmwareMode, 1);
        // The worker does not run by itself here, so the bar can be checked at its start: the
        // range spans the whole update and the position is still 0.
        EXPECT_EQ(g_firmwareProgressBar->GetUpper(), update.GetProgressTotal());
        EXPECT_EQ(g_firmwareProgressBar->GetPos(), 0);
        // A second press while the update runs starts nothing.
        Click(dialog, IDC_UPGRADE_UPDATE);
        Click(dialog, IDC_UPGRADE_QUIT);
        return IDOK;  // not reached: Quit has ended the run
    });
    // The lambda would have answered IDOK, so IDCANCEL shows that Quit itself ended the run.
    EXPECT_EQ(result, IDCANCEL);
    // Both flags must be back at 0, or the next update would begin with the state of the aborted
    // one.
    EXPECT_EQ(g_firmwareMode, 0);
    EXPECT_EQ(g_upgradeAbort, 0);
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(g_linkActive, 0) << "the USB link is closed";
    ASSERT_GE(boxes.Count(), 1u);
    // Other boxes may have come before it, so the last one is compared and the count is only a
    // lower limit.
    EXPECT_STREQ(boxes.Boxes().back().text.c_str(), "The firmware update failed");
}

TEST_F(UpgradeDialog, EnterAndEscapeInThePathNeitherStartNorClose)
{
    // The file is a valid one, so an update started by Enter would show in the firmware mode below
    // instead of failing on the path.
    g_firmwarePath = WriteMcuFile();
    CUpgradeDlg dialog(*session, update, folder);
    dialog.SetPortLister(Ports({}));
    // Enter or Escape would give OK or Cancel if they closed the dialog; IDNO can come only from
    // the answer below.
    EXPECT_EQ(Run(dialog, [&] {
        CWnd& edit = *dialog.GetDlgItem(IDC_UPGRADE_PATH);
        edit.SetFocus();
        PressEnterAndEscape(edit);
        EXPECT_TRUE(dialog.IsWindowVisible());
        // The focus has left the path field for the dialog, so the keys did arrive and had an
        // effect.
        EXPECT_EQ(CWnd::GetFocus(), &dialog);
        return IDNO;
    }), IDNO);
    EXPECT_EQ(g_firmwareMode, 0);
    // No box means that Enter did not even try the file and report an error.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(UpgradeDialog, ItsFieldsTakeAClickAndTyping)
{
    CUpgradeDlg dialog(*session, update, folder);
    dialog.SetPortLister(Ports({}));
    Run(dialog, [&] {
        // Just one field can be written in. The count also keeps the next check from passing on an
        // empty set.
        EXPECT_EQ(person::WritableEdits(dialog).size(), 1u);
        EXPECT_TRUE(person::EditsRefusingTyping(dialog).empty());
        return IDNO;
    });
}
