// The Help box over the main view: its texts by language and locale, the
// device's identity, its language switch acting on the main window at once,
// the way on to the firmware update, and keys that close nothing.

#include <QCoreApplication>
#include <QTest>

#include "app/StartupLanguage.h"
#include "app/VersionDlg.h"
#include "link/FirmwareFlags.h"
#include "link/view/FirmwareDisplays.h"
#include "link/view/UpgradeDlg.h"
#include "model/DeviceImage.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/WindowHost.h"
#include "res/HelpTemplate.h"
#include "tests/app/MainViewFixture.h"

namespace {

std::array<BYTE, 14> Identity(const char* text, size_t length)
{
    // The first two bytes are nonzero and the rest start as zero, so a short text is followed by
    // zeros. The copy is unchecked: the offset and the length together must stay within 14. The
    // length is passed separately because one text holds a zero in its middle.
    std::array<BYTE, 14> identity{0x12, 0x34};
    std::copy(text, text + length, identity.begin() + kIdentityOffset);
    return identity;
}

struct HelpTexts {
    CString caption, quit, firmware, language, identity, edition;
};

HelpTexts TextsOf(CWnd& dialog)
{
    // The texts are copied out while the dialog is open, so a test can compare them after it has
    // closed.
    HelpTexts texts;
    dialog.GetWindowText(texts.caption);
    dialog.GetDlgItemText(IDC_HELP_QUIT, texts.quit);
    dialog.GetDlgItemText(IDC_HELP_FIRMWARE, texts.firmware);
    dialog.GetDlgItemText(IDC_HELP_LANGUAGE, texts.language);
    dialog.GetDlgItemText(IDC_HELP_IDENTITY, texts.identity);
    dialog.GetDlgItemText(IDC_HELP_EDITION, texts.edition);
    return texts;
}

class HelpDialog : public MainViewTest {
protected:
    void TearDown() override
    {
        // The language switch changes both the program's language and the toolkit's, and both
        // outlive a test, so both go back to English here.
        g_langChinese = 0;
        SetToolkitLanguage(false);
        g_firmwareIdentity = {};
        MainViewTest::TearDown();
    }

    // Runs About; each dialog it opens is handed to `answer`, in order.
    // Returns whether each was the firmware update window.
    std::vector<bool> RunAbout(const std::function<ModalAnswer(CWnd&, size_t)>& answer)
    {
        std::vector<bool> dialogs;
        const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
            // Only dialogs are counted; a message box is answered OK and does not shift the index
            // `answer` receives.
            if (request.kind != ModalKind::Dialog)
                return ModalAnswer::Button(IDOK);
            // Recorded before `answer` is called, so size() - 1 is the index of the dialog now
            // open: 0 for the Help box, 1 for whatever it leads to.
            dialogs.push_back(dynamic_cast<CUpgradeDlg*>(request.dialog) != nullptr);
            return answer(*request.dialog, dialogs.size() - 1);
        });
        // The call returns only when the command has been handled, with its dialogs closed, so the
        // list is complete afterwards.
        view->SendMessage(WM_COMMAND, MAKEWPARAM(8804, BN_CLICKED), 0);
        SetModalAnswerer(previous);
        return dialogs;
    }

    // Sends the command straight to the dialog and passes by the button's widget; a test about
    // real mouse input has to click the widget itself.
    void Click(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
};

}  // namespace

TEST(ShownFirmwareIdentity, AnMIdentityShowsWithFAndAnyOtherShowsNothing)
{
    struct Case {
        const char* text;
        size_t length;
        const char* shown;
    };
    // The M must be the very first character: neither "R5MDSP01" nor a leading blank is searched
    // past. In "M AB  \0XY" the blank inside stays and the two before the zero go, which gives "F
    // AB". Twelve characters lose the last one.
    const Case cases[] = {
        {"MDSP01", 6, "FDSP01"},
        {"M12345678901", 12, "F1234567890"},  // 11 characters at most
        {"M AB  \0XY", 9, "F AB"},             // cut at the zero, blanks trimmed
        {"M", 1, "F"},
        {"R5MDSP01", 8, ""},
        {" MDSP", 5, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownFirmwareIdentity(Identity(c.text, c.length)), CString(c.shown)) << c.text;
    // The F is for display only: the stored bytes keep their M.
    const auto stored = Identity("MDSP01", 6);
    ShownFirmwareIdentity(stored);
    EXPECT_EQ(stored[kIdentityOffset], 'M');
}

TEST_F(HelpDialog, ItsTextsFollowTheLanguageAndTheEnglishSwitchNamesChineseByTheLocale)
{
    struct Case {
        int chinese;
        LCID locale;
        HelpTexts texts;
    };
    // The switch names the language it would change to. In English that is 中文 only under locale
    // 2052, simplified Chinese; 1028, traditional Chinese, gets the English word just as 1033
    // does. In Chinese it reads "English".
    const Case cases[] = {
        {0, 2052, {"About", "Quit", "Firmware Update", "中文", "", "HT2.0-ORB(F)"}},
        {0, 1033, {"About", "Quit", "Firmware Update", "Chinese", "", "HT2.0-ORB(F)"}},
        {0, 1028, {"About", "Quit", "Firmware Update", "Chinese", "", "HT2.0-ORB(F)"}},
        {1, 1033, {"关于", "退出", "设备固件更新", "English", "", "HT2.0-ORB(F)"}},
    };
    // The locale is a global the fixture's TearDown does not reset, so it is put back at the end.
    // The checks in between are EXPECTs, which do not return early and skip that.
    const LCID before = g_systemLcid;
    for (const Case& c : cases) {
        g_langChinese = c.chinese;
        g_systemLcid = c.locale;
        HelpTexts shown;
        RunAbout([&](CWnd& dialog, size_t) {
            shown = TextsOf(dialog);
            return ModalAnswer::Button(IDCANCEL);
        });
        EXPECT_EQ(shown.caption, c.texts.caption) << c.locale;
        EXPECT_EQ(shown.quit, c.texts.quit) << c.locale;
        EXPECT_EQ(shown.firmware, c.texts.firmware) << c.locale;
        EXPECT_EQ(shown.language, c.texts.language) << c.locale;
        EXPECT_EQ(shown.identity, c.texts.identity) << c.locale;
        EXPECT_EQ(shown.edition, c.texts.edition) << c.locale;
    }
    g_systemLcid = before;
}

TEST_F(HelpDialog, TheIdentityTheDeviceReportedIsShown)
{
    g_firmwareIdentity = Identity("MX6800V1", 8);
    CString identity;
    RunAbout([&](CWnd& dialog, size_t) {
        dialog.GetDlgItemText(IDC_HELP_IDENTITY, identity);
        return ModalAnswer::Button(IDCANCEL);
    });
    EXPECT_EQ(identity, CString("FX6800V1"));
}

TEST_F(HelpDialog, ItsLanguageSwitchChangesTheMainWindowBeforeItCloses)
{
    CString program;
    CString caption;
    CString delay;
    // A delay of 960 reads as 20 ms. Its unit word depends on the language, so the read-out shows
    // whether values are formatted anew and not only captions replaced.
    g_positionDelays.memories[0].delays[0] = 960;
    RunAbout([&](CWnd& dialog, size_t) {
        Click(dialog, IDC_HELP_LANGUAGE);
        // Read before the answer closes the box: a switch that reached the main window only on
        // closing would fail here.
        view->GetDlgItemText(8801, program);
        dialog.GetWindowText(caption);
        view->DelayReadout(0).GetWindowText(delay);
        return ModalAnswer::Button(IDCANCEL);
    });
    EXPECT_EQ(g_langChinese, 1);
    EXPECT_EQ(g_langChineseCopy, 1);
    EXPECT_EQ(program, CString("程序"));
    EXPECT_EQ(caption, CString("关于"));
    EXPECT_EQ(delay, CString("20.000毫秒"));
}

TEST_F(HelpDialog, ClickingItsLanguageSwitchSwitchesTheToolkitsOwnTextsToo)
{
    std::vector<QString> cancel;
    RunAbout([&](CWnd& dialog, size_t) {
        // A mouse click on the real widget, so the whole way from the button's input to the switch
        // is covered.
        QWidget* language = dialog.GetDlgItem(IDC_HELP_LANGUAGE)->Host()->Widget();
        // Two clicks go to Chinese and back, and each translation is looked up right after its
        // click. The second lookup must give the source text "Cancel" again.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(language, Qt::LeftButton, {}, language->rect().center());
            cancel.push_back(QCoreApplication::translate("QPlatformTheme", "Cancel"));
        }
        return ModalAnswer::Button(IDCANCEL);
    });
    EXPECT_EQ(cancel, (std::vector<QString>{QString::fromUtf8("取消"), "Cancel"}));
    EXPECT_EQ(g_langChinese, 0);
}

TEST_F(HelpDialog, FirmwareUpdateLeadsToTheUpdateWindowAndQuitDoesNot)
{
    struct Case {
        int button;
        std::vector<bool> updateWindows;  // per dialog opened
    };
    for (const Case& c : {Case{IDC_HELP_FIRMWARE, {false, true}}, Case{IDC_HELP_QUIT, {false}}}) {
        // Lives for one round of the loop only, so the global pointer to it must be null again
        // before the round ends.
        CGradientProgressCtrl bar;
        const auto dialogs = RunAbout([&](CWnd& dialog, size_t index) {
            if (index > 0)
                return ModalAnswer::Button(IDCANCEL);  // the update window
            // Sets up a running update with its bar while the box is open, so the checks after it
            // prove that both ways out, on to the update window and Quit, reset the two globals.
            g_firmwareMode = 1;
            g_firmwareProgressBar = &bar;
            // Its own button ends the Help box, whose run then gives the button's result.
            Click(dialog, c.button);
            return ModalAnswer::Run();
        });
        EXPECT_EQ(dialogs, c.updateWindows) << c.button;
        EXPECT_EQ(g_firmwareMode, 0) << c.button;
        EXPECT_EQ(g_firmwareProgressBar, nullptr) << c.button;
    }
}

TEST_F(HelpDialog, EnterAndEscapeNeitherConfirmNorClose)
{
    CVersionDlg dialog(view);
    // Created without a modal loop, so the test keeps control and can look at the window after
    // each key.
    ASSERT_TRUE(dialog.Create(IDD_HELP, view));
    dialog.ShowWindow(SW_SHOW);
    CWnd* quit = dialog.GetDlgItem(IDC_HELP_QUIT);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Set again for each key, because after a key the focus is expected on the dialog itself
        // and no longer on the button.
        quit->SetFocus();
        QTest::keyClick(quit->Host()->Widget(), key);
        // Gives a close that was only queued by the key time to happen; without it the window
        // could still look open.
        PumpFor(10);
        EXPECT_TRUE(dialog.IsWindowVisible()) << key;
        EXPECT_EQ(CWnd::GetFocus(), &dialog) << key;
    }
    dialog.DestroyWindow();
}
