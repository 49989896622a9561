// Every window the program opens, in both languages, walked for controls and
// texts a person would see cut, with its picture left for people to judge.

#include <QWidget>

#include "app/AboutDlg.h"
#include "app/AddSetDlg.h"
#include "app/AddSetPwDlg.h"
#include "app/MainFrame.h"
#include "app/VersionDlg.h"
#include "cloud/CloudLoginState.h"
#include "editors/BypassAllQuestion.h"
#include "editors/EffectDlg.h"
#include "editors/ModeDlg.h"
#include "editors/SystemItemSends.h"
#include "editors/SWDlg.h"
#include "link/view/ConnectDlg.h"
#include "link/view/DeviceDlg.h"
#include "link/view/DisplayDlg.h"
#include "link/view/LockDataDlg.h"
#include "app/RT6600Doc.h"
#include "presets/DataModeDlg.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxes.h"
#include "presets/ReportWindow.h"
#include "res/EffectPageTemplate.h"
#include "res/PresetRecallTemplates.h"
#include "res/SubwooferPageTemplate.h"
#include "res/SystemWindowTemplate.h"
#include "tests/app/WindowLookFixture.h"

namespace {

// A top-level window just the size of a page's template.
struct PageHost {
    explicit PageHost(UINT templateId)
    {
        const DialogTemplate* page = FindDialogTemplate(templateId);
        const RECT pixels = DialogUnitsToPixels(RECT{0, 0, page->cx, page->cy},
                                                BaseUnitsOf(page->fontFace, page->fontPointSize));
        size = CSize(pixels.right, pixels.bottom);
        window.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, nullptr, nullptr);
    }
    ~PageHost() { window.DestroyWindow(); }
    CRect Area() const { return CRect(0, 0, size.cx, size.cy); }

    CSize size;
    CWnd window;
};

class WindowLookTest : public WindowLook {
protected:
    void TearDown() override
    {
        g_cloudLoggedIn = 0;
        WindowLook::TearDown();
    }

    void Click(int id)
    {
        CWnd* button = view->GetDlgItem(id);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    }

    CWnd& MainFrame() { return *AfxGetMainWnd(); }
    CKTV_Data* Data() { return view->GetDocument()->GetData(); }
};

}  // namespace

TEST_F(WindowLookTest, TheMainWindowWithItsOutputPage)
{
    InBothLanguages([&] { Look(MainFrame(), "main-output"); });
}

// The main view never shows the effect and subwoofer pages: each is looked at
// in a window of its template's size, loaded and in the language.
TEST_F(WindowLookTest, TheEffectAndSubwooferPagesOnTheirOwn)
{
    InBothLanguages([&] {
        CEffectDlg effect;
        effect.SetReferences(&view->Link().GetTransfers(), Data(), &view->Graph());
        PageHost effectHost(IDD_EFFECT_PAGE);
        ASSERT_TRUE(effect.Create(&effectHost.window, effectHost.Area()));
        effect.ShowPage(SW_SHOW);
        Look(effectHost.window, "effect-page");
        effect.DestroyWindow();

        CSWDlg subwoofer;
        subwoofer.SetReferences(&view->Link().GetTransfers(), Data(), &view->Graph());
        PageHost subwooferHost(IDD_SUBWOOFER_PAGE);
        ASSERT_TRUE(subwoofer.Create(&subwooferHost.window, subwooferHost.Area()));
        subwoofer.LoadChannel();
        subwoofer.SetLanguageTexts();
        subwoofer.ShowWindow(SW_SHOW);
        Look(subwooferHost.window, "subwoofer-page");
        subwoofer.DestroyWindow();
    });
}

TEST_F(WindowLookTest, TheDialogsOfTheMainViewsButtons)
{
    InBothLanguages([&] {
        LookAtModals([&] { Click(8801); }, {"program-groups"});
        LookAtModals([&] { Click(2246); }, {"delay-manager"});
        // OK of the Help box goes on to the firmware update.
        LookAtModals([&] { Click(8804); }, {"help", "firmware-update"},
                     [](CWnd& dialog) { return dynamic_cast<CVersionDlg*>(&dialog) ? IDOK : IDCANCEL; });
    });
}

// Each link toggle asks its question; Cancel leaves nothing linked.
TEST_F(WindowLookTest, TheChannelLinkDialogs)
{
    InBothLanguages([&] {
        LookAtModals([&] { Click(2247); }, {"link-front-pair"});
        LookAtModals([&] { Click(2248); }, {"link-rear-pair"});
        LookAtModals([&] { Click(2249); }, {"link-sub-pair"});
        LookAtModals([&] { Click(2250); }, {"link-whole-car"});
    });
}

TEST_F(WindowLookTest, TheCloudWindowsLoginAndUploadPages)
{
    InBothLanguages([&] {
        g_cloudLoggedIn = 0;
        LookAtModals([&] { Click(8803); }, {"cloud-login"});
        g_cloudLoggedIn = 1;
        LookAtModals([&] { Click(8803); }, {"cloud-upload"});
    });
}

TEST_F(WindowLookTest, TheLinksWindows)
{
    InBothLanguages([&] {
        view->TransferBox()->ShowTransfer(0);
        Look(*view->TransferBox(), "transfer-box");
        view->TransferBox()->HideTransfer();

        view->Monitor()->ShowMonitor();
        Look(*view->Monitor(), "monitor");
        view->Monitor()->ShowWindow(SW_HIDE);

        CConnectDlg connect(view);
        LookAtModals([&] { connect.DoModal(); }, {"connect"});
        CDeviceDlg device(view);
        LookAtModals([&] { device.DoModal(); }, {"device"});
    });
}

TEST_F(WindowLookTest, ThePresetRecallWindowAndItsAccessGate)
{
    InBothLanguages([&] {
        CAdd_Set_PW_Dlg gate(view);
        LookAtModals([&] { gate.DoModal(); }, {"access-gate"});

        CAddSetDlg recall(view);
        ASSERT_TRUE(recall.Create(IDD_PRESET_RECALL, view));
        PumpFor(10);
        Look(recall, "preset-recall");
        recall.DestroyWindow();
    });
}

TEST_F(WindowLookTest, TheReportAboutAndStoredDataWindows)
{
    InBothLanguages([&] {
        LookAtModals([&] { RunParameterReport(Data(), &CRT6600View::FormatDelay, view); }, {"report"});
        CAboutDlg about;
        LookAtModals([&] { about.DoModal(); }, {"about"});
        CDataModeDlg stored(view);
        LookAtModals([&] { stored.DoModal(); }, {"stored-data"});
    });
}

TEST_F(WindowLookTest, MessageBoxes)
{
    InBothLanguages([&] {
        LookAtMessageBox([] { AskBypassAllYesNo(1); }, "box-bypass-all");
        LookAtMessageBox(
            [] {
                AfxMessageBox(g_langChinese ? "连接失败  请检查USB线缆是否插好或重启计算机和设备后再尝试连接!"
                                            : "Connection failure!");
            },
            "box-connection-failure");
    });
}

// The start screen, which the main frame's command opens in place of the main
// view, in English; its skins follow the language flag.
TEST_F(WindowLookTest, TheStartScreen)
{
    MainFrame().SendMessage(WM_COMMAND, ID_SHOW_CAPTION_VIEW, 0);
    PumpFor(10);
    for (int chinese : {0, 1}) {
        g_langChinese = chinese;
        Look(MainFrame(), "start-screen");
    }
}

// The main view's System button (hidden in the form, so its handler is
// called) runs the system settings page as a window of its own; nothing opens
// the System window, which is made here on the view's link and record.
TEST_F(WindowLookTest, TheSystemSettingsWindowAndTheSystemWindow)
{
    InBothLanguages([&] {
        LookAtModals([&] { view->OnSystem(); }, {"system-settings"});
        CSystemItemSends sends(view->Link());
        CModeDlg system(*Data(), sends, &MainFrame());
        ASSERT_TRUE(system.Create(IDD_SYSTEM_WINDOW, &MainFrame()));
        system.ShowWindow(SW_SHOW);
        Look(system, "system-window-volume");
        system.SelectPage(SYSTEM_PAGE_SETTINGS);
        Look(system, "system-window-settings");
    });
}
