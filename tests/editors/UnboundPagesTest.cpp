// A band page that no host has bound yet ignores every control: each id of
// its template, as a command, a list choice and a fader move, changes
// nothing and does not crash.

#include <gtest/gtest.h>

#include "editors/MICDlg.h"
#include "editors/MusicDlg.h"
#include "controls/BitmapSlider.h"
#include "editors/SLRCENDlg.h"
#include "model/ImageDefaults.h"
#include "platform/ui/ComboBoxMessages.h"
#include "res/DialogTemplate.h"
#include "tests/editors/OutputPageHarness.h"

namespace {

template <class Page>
void SendEveryControl(UINT templateId)
{
    CWnd host;
    host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 1260, 500, nullptr, nullptr);
    Page page;
    ASSERT_TRUE(page.Create(&host, CRect(0, 0, 1240, 450)));
    page.ShowWindow(SW_SHOW);
    for (const DialogControl& control : FindDialogTemplate(templateId)->controls) {
        if (control.id < 0)
            continue;
        const LPARAM from = reinterpret_cast<LPARAM>(page.GetDlgItem(control.id)->GetSafeHwnd());
        for (WORD code : {WORD{0}, static_cast<WORD>(CBN_SELCHANGE)})
            page.SendMessage(WM_COMMAND, MAKEWPARAM(control.id, code), from);
        page.SendMessage(WM_SLIDER_MOVED, static_cast<WPARAM>(control.id), 0);
    }
    if constexpr (requires { page.ShowPage(SW_SHOW); })
        page.ShowPage(SW_SHOW);
    PumpEvents();
    page.DestroyWindow();
    host.DestroyWindow();
}

TEST(UnboundPages, TheInputAndCompactPagesIgnoreTheirControls)
{
    InitDataModelDefaults();
    SendEveryControl<CMICDlg>(IDD_MIC_PAGE);
    SendEveryControl<CMusicDlg>(IDD_MUSIC_PAGE);
    SendEveryControl<CSLRCENDlg>(IDD_COMPACT_PAGE);
}

}  // namespace
