// The System window and the system settings page's own window as a person
// sees them, in both languages: pictures in the artifacts folder, nothing cut
// or out of place, and every field a click reaches takes typing.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include <string>
#include <vector>

#include "editors/CurSYSDlg.h"
#include "platform/ui/ModalRun.h"
#include "tests/editors/SystemWindowFixture.h"
#include "tests/support/LayoutWalk.h"

namespace {

void SavePicture(const CWnd& window, const QString& name)
{
    const QString folder = QStringLiteral(DSP_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/" + name + ".png";
    EXPECT_TRUE(person::WidgetOf(window)->grab().save(path)) << path.toStdString();
}

// What a person would see cut or out of place.
std::vector<LayoutFinding> Findings(const CWnd& window, const std::string& name)
{
    return WalkLayout(*person::WidgetOf(window), name);
}

TEST_F(SystemWindowTest, BothPagesShowWholeAndTakeTypingInBothLanguages)
{
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh" : "en");
        Open(chinese);
        const QString language = chinese ? "zh" : "en";
        for (int page : {SYSTEM_PAGE_VOLUME, SYSTEM_PAGE_SETTINGS}) {
            person::ClickOn(window->PageButton(page));
            SavePicture(*window, QString("system-window-%1-%2").arg(page).arg(language));
            EXPECT_TRUE(Findings(*window, "system-window").empty()) << testing::PrintToString(Findings(*window, "system-window"));
            CWnd& shown = page == SYSTEM_PAGE_VOLUME ? static_cast<CWnd&>(Volume()) : Settings();
            EXPECT_FALSE(person::WritableEdits(shown).empty());
            EXPECT_TRUE(person::EditsRefusingTyping(shown).empty());
        }
        window.reset();
    }
}

// Run as the main view's System button does: a captioned window of its own
// over its owner, holding the template's controls.
TEST_F(SystemWindowTest, TheSettingsPageAsAWindowOfItsOwn)
{
    CWnd owner;
    owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 900, 500, nullptr, nullptr);
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh" : "en");
        g_langChinese = chinese ? 1 : 0;
        data->GetOutput(1)->ApplyLinkedLimiter(250, 20, 2);
        CCurSYSDlg page(*data, sends);
        bool seen = false;
        const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
            seen = request.kind == ModalKind::Dialog && request.dialog == &page;
            EXPECT_EQ(request.owner, owner.GetSafeHwnd());
            EXPECT_EQ(page.GetStyle() & WS_CHILD, 0u);
            EXPECT_TRUE(page.IsWindowVisible());
            CString title;
            page.GetWindowText(title);
            EXPECT_EQ(title, chinese ? "限幅器" : "Limiter");
            EXPECT_EQ(page.ThresholdSpin(1).GetPos(), 250);
            SavePicture(page, QString("system-settings-window-%1").arg(chinese ? "zh" : "en"));
            EXPECT_TRUE(Findings(page, "system-settings").empty()) << testing::PrintToString(Findings(page, "system-settings"));
            EXPECT_TRUE(person::EditsRefusingTyping(page).empty());
            return ModalAnswer::Button(IDCANCEL);
        });
        EXPECT_EQ(page.RunModal(&owner), IDCANCEL);
        SetModalAnswerer(previous);
        EXPECT_TRUE(seen);
    }
    owner.DestroyWindow();
}

}  // namespace
