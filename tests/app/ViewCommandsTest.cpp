// The main view's Program and Report buttons each open their own window
// modally over the view.

#include "cloud/LoadingAndUpDownDlg.h"
#include "editors/CurSYSDlg.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "link/view/LinkWindows.h"
#include "presets/view/ProgramDlg.h"
#include "tests/app/MainViewFixture.h"

namespace {

class ViewCommands : public MainViewTest {
protected:
    // Whether the button opened exactly one dialog, of the class D (declined).
    template <class D>
    bool Opens(int id)
    {
        std::vector<bool> opened;
        SetModalAnswerer([&](const ModalRequest& request) {
            if (request.kind == ModalKind::Dialog)
                opened.push_back(dynamic_cast<D*>(request.dialog) != nullptr);
            return ModalAnswer::Button(IDCANCEL);
        });
        CWnd* button = view->GetDlgItem(id);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
        return opened == std::vector<bool>{true};
    }
};

TEST_F(ViewCommands, ProgramOpensTheProgramGroupsAndReportTheCloudWindow)
{
    EXPECT_TRUE(Opens<CProgramDlg>(8801));
    EXPECT_EQ(g_programDlg, nullptr);
    EXPECT_TRUE(Opens<CLoadingAndUpDownDlg>(8803));
}

// The form keeps System hidden and disabled, so its handler is called as the
// button would: the settings page runs as a window of its own over the main
// window, on the view's record.
TEST_F(ViewCommands, SystemRunsTheSettingsPageOverTheMainWindowOnTheViewsRecord)
{
    CWnd* button = view->GetDlgItem(8802);
    EXPECT_FALSE(button->IsWindowVisible());
    EXPECT_FALSE(button->IsWindowEnabled());
    view->Link().GetData()->GetOutput(3)->ApplyLinkedLimiter(222, 9, 5);
    int runs = 0;
    SetModalAnswerer([&](const ModalRequest& request) {
        auto* page = dynamic_cast<CCurSYSDlg*>(request.dialog);
        if (request.kind != ModalKind::Dialog || !page)
            return ModalAnswer::Button(IDCANCEL);
        ++runs;
        EXPECT_EQ(request.owner, app.m_pMainWnd->GetSafeHwnd());
        EXPECT_EQ(page->GetStyle() & WS_CHILD, 0u);
        EXPECT_TRUE(page->IsWindowVisible());
        EXPECT_EQ(page->ThresholdSpin(3).GetPos(), 222);
        EXPECT_EQ(page->AttackSpin(3).GetPos(), 9);
        EXPECT_EQ(page->ReleaseList(3).GetCurSel(), 5);
        return ModalAnswer::Button(IDCANCEL);
    });
    view->OnSystem();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
}

}  // namespace
