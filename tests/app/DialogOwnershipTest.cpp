// The program's dialogs and boxes as a person meets them over the main window:
// a dialog opened from it really runs, stands above it (a transient window
// with no minimise or maximise box), keeps the activation while it runs, and
// when it ends the main window is active again with the focus where it was;
// a box over a dialog goes back to that dialog; boxes carry the program's title.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <typeinfo>

#include "app/VersionDlg.h"
#include "link/view/LockDataDlg.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowHost.h"
#include "presets/view/ProgramDlg.h"
#include "res/HelpTemplate.h"
#include "res/ProgramDlgIds.h"
#include "tests/app/MainViewFixture.h"

namespace {

constexpr int kAboutButton = 8804;
constexpr int kProgramButton = 8801;
constexpr int kLanguageButton = 8800;
constexpr int kResetEqButton = 2228;
constexpr int kCrossoverEdit = 5500;

QWidget* WidgetOf(const CWnd& window)
{
    WindowHost* host = HostFromHandle(window.GetSafeHwnd());
    return host ? host->Widget() : nullptr;
}

QWindow* PlatformWindow(const QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

void ClickAtCentre(CWnd& control)
{
    QWidget* widget = WidgetOf(control);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

class DialogOwnership : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        // Every dialog really runs; boxes are answered Cancel and their captions kept.
        m_previous = SetModalAnswerer([this](const ModalRequest& request) {
            if (request.kind == ModalKind::Dialog) {
                opened.push_back(&typeid(*request.dialog));
                if (whileOpen)
                    QTimer::singleShot(0, [this, dialog = request.dialog] { std::exchange(whileOpen, {})(*dialog); });
                return ModalAnswer::Run();
            }
            captions.push_back(request.caption);
            return ModalAnswer::Button(IDCANCEL);
        });
    }

    void TearDown() override
    {
        SetModalAnswerer(m_previous);
        g_langChinese = 0;
        MainViewTest::TearDown();
    }

    CWnd& Frame() const { return *app.m_pMainWnd; }

    // The focus sits in the crossover frequency field of the main window.
    CWnd& FocusInTheMainWindow()
    {
        CWnd& edit = *view->GetDlgItem(kCrossoverEdit);
        edit.SetFocus();
        PumpFor(10);
        EXPECT_EQ(GetFocus(), edit.m_hWnd);
        return edit;
    }

    // How an open dialog or box stands: above `owner`, active, and without
    // minimise or maximise boxes.
    static void ExpectAbove(const QWidget* shown, const CWnd& owner)
    {
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(PlatformWindow(shown)->transientParent(), PlatformWindow(WidgetOf(owner)));
        const Qt::WindowFlags flags = shown->window()->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // The platform reports the activation after the window is shown.
        PumpUntil([&] { return QApplication::activeWindow() == shown->window(); }, 2000);
        EXPECT_EQ(QApplication::activeWindow(), shown->window());
    }

    void ExpectActiveWithFocus(const CWnd& window, const CWnd& focus)
    {
        PumpUntil([&] { return QApplication::activeWindow() == WidgetOf(window) && GetFocus() == focus.m_hWnd; }, 2000);
        EXPECT_TRUE(window.IsWindowEnabled());
        EXPECT_EQ(QApplication::activeWindow(), WidgetOf(window));
        EXPECT_EQ(GetFocus(), focus.m_hWnd);
    }

    // Delete in the Program dialog asks first: a real box, looked at while
    // open and answered Cancel.
    static void DeleteGroupWithARealBox(CWnd& program, const std::function<void(QWidget* box)>& look)
    {
        const ModalAnswerer answering = SetModalAnswerer(nullptr);
        QTimer::singleShot(20, [&] {
            look(QApplication::activeModalWidget());
            EndOpenMessageBox(IDCANCEL);
        });
        program.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROGRAM_DELETE_GROUP, BN_CLICKED), 0);
        SetModalAnswerer(answering);
    }

    std::function<void(CWnd& dialog)> whileOpen;
    std::vector<const std::type_info*> opened;  // the dialogs run, in order
    std::vector<CString> captions;

private:
    ModalAnswerer m_previous;
};

}  // namespace

TEST_F(DialogOwnership, TheHelpBoxStandsAboveTheMainWindowAndGivesBackTheFocusWhenItEnds)
{
    CWnd& edit = FocusInTheMainWindow();
    whileOpen = [&](CWnd& help) {
        ExpectAbove(WidgetOf(help), Frame());
        EXPECT_FALSE(Frame().IsWindowEnabled());
        // Activating the main window (a click on it) activates the box again,
        // and a click on one of its buttons opens nothing.
        std::vector<QWindow*> activated;
        const QMetaObject::Connection watch = QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* window) { activated.push_back(window); });
        QWindow* const main = PlatformWindow(WidgetOf(Frame()));
        WidgetOf(Frame())->activateWindow();
        EXPECT_TRUE(PumpUntil([&] {
            return std::find(activated.begin(), activated.end(), main) != activated.end() &&
                   QApplication::activeWindow() == WidgetOf(help);
        }));
        QObject::disconnect(watch);
        ClickAtCentre(*view->GetDlgItem(kProgramButton));
        PumpFor(10);
        EXPECT_EQ(opened.size(), 1u);
        ClickAtCentre(*help.GetDlgItem(IDC_HELP_QUIT));
    };
    view->SendMessage(WM_COMMAND, MAKEWPARAM(kAboutButton, BN_CLICKED), 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(*opened[0], typeid(CVersionDlg));
    ExpectActiveWithFocus(Frame(), edit);
}

TEST_F(DialogOwnership, ADialogOpenedByAClickOnTheMainWindowStandsAboveIt)
{
    whileOpen = [&](CWnd& help) {
        ExpectAbove(WidgetOf(help), Frame());
        ClickAtCentre(*help.GetDlgItem(IDC_HELP_QUIT));
    };
    ClickAtCentre(*view->GetDlgItem(kAboutButton));
    EXPECT_EQ(opened.size(), 1u);
    PumpFor(10);
    EXPECT_EQ(QApplication::activeWindow(), WidgetOf(Frame()));
    EXPECT_TRUE(Frame().IsWindowEnabled());
}

TEST_F(DialogOwnership, ABoxOverTheProgramDialogGoesBackToThatDialogNotTheMainWindow)
{
    CWnd& edit = FocusInTheMainWindow();
    whileOpen = [&](CWnd& program) {
        CWnd& groups = *program.GetDlgItem(IDC_PROGRAM_GROUP_LIST);
        groups.SetFocus();
        ASSERT_EQ(GetFocus(), groups.m_hWnd);
        DeleteGroupWithARealBox(program, [&](QWidget* box) {
            ExpectAbove(box, program);
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(g_modelName.c_str()));
            EXPECT_FALSE(Frame().IsWindowEnabled());
        });
        ExpectActiveWithFocus(program, groups);
        EXPECT_FALSE(Frame().IsWindowEnabled());
        static_cast<CDialog&>(program).EndDialog(IDCANCEL);
    };
    view->SendMessage(WM_COMMAND, MAKEWPARAM(kProgramButton, BN_CLICKED), 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(*opened[0], typeid(CProgramDlg));
    ExpectActiveWithFocus(Frame(), edit);
}

TEST_F(DialogOwnership, ABoxCarriesTheMainWindowsTitleInEitherLanguage)
{
    CString frameTitle;
    for (const int chinese : {0, 1}) {
        if (g_langChinese != chinese)
            view->SendMessage(WM_COMMAND, MAKEWPARAM(kLanguageButton, BN_CLICKED), 0);
        Frame().GetWindowText(frameTitle);
        EXPECT_EQ(frameTitle, g_modelName);
        ClickAtCentre(*view->GetDlgItem(kResetEqButton));
        ASSERT_EQ(captions.size(), 1u) << chinese;
        EXPECT_EQ(captions[0], g_modelName) << chinese;
        captions.clear();
    }
}

TEST_F(DialogOwnership, TheTransferBoxAndTheMonitorStandAboveTheMainWindowWhenShown)
{
    // The transfer box has no close box: it goes when the transfer ends.
    CWnd* const windows[] = {view->TransferBox(), view->Monitor()};
    for (CWnd* window : windows) {
        ASSERT_NE(window, nullptr);
        window->ShowWindow(SW_SHOW);
        PumpFor(10);
        ExpectAbove(WidgetOf(*window), Frame());
        EXPECT_EQ(bool(WidgetOf(*window)->windowFlags() & Qt::WindowCloseButtonHint), window == view->Monitor());
        window->ShowWindow(SW_HIDE);
    }
}
