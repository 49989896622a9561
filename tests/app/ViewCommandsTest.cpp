// The main view's Program and Report buttons each open their own window
// modally over the view.

#include "cloud/LoadingAndUpDownDlg.h"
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

}  // namespace
