// Dialogs and boxes belong to the window they sit over: each is a transient
// window of its owner (the main window when none is named), without minimise
// or maximise boxes unless its template asks, and when it ends its owner is
// in front again with the focus where it was; a box or dialog over a dialog
// goes back to that dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowFrame.h"
#include "tests/platform/ui/ModalAnswers.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

constexpr int kOwnerEdit = 200;

// Handles events until the condition holds or a while has passed (the
// platform reports activations when it gets to them).
void ProcessUntil(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 2000) {
        ProcessEvents();
        QThread::msleep(1);
    }
}

QWindow* PlatformWindow(const QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

QWindow* PlatformWindow(const CWnd& window)
{
    return PlatformWindow(WidgetOf(window));
}

// How the dialog's window stands: above this owner, with no minimise or maximise box.
void ExpectOwnedDialog(const QWidget* dialog, const CWnd& owner)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(PlatformWindow(dialog), nullptr);
    EXPECT_EQ(PlatformWindow(dialog)->transientParent(), PlatformWindow(owner));
    const Qt::WindowFlags flags = dialog->window()->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// The window the program's dialogs and boxes belong to when they name none,
// with an edit that holds the focus before a dialog opens.
class OwnedDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreatePopup(main, 640, 480, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
        edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 110, 30), &main, kOwnerEdit);
        m_previousMain = SetMainWindowProvider([this] { return &main; });
        edit.SetFocus();
        ProcessEvents();
        ASSERT_EQ(GetFocus(), edit.m_hWnd);
    }
    void TearDown() override { SetMainWindowProvider(m_previousMain); }

    // The main window is in front again, with the focus back on its edit.
    void ExpectMainInFront()
    {
        ProcessUntil([&] { return QApplication::activeWindow() == WidgetOf(main) && GetFocus() == edit.m_hWnd; });
        EXPECT_TRUE(main.IsWindowEnabled());
        EXPECT_EQ(QApplication::activeWindow(), WidgetOf(main));
        EXPECT_EQ(GetFocus(), edit.m_hWnd);
    }

    RecordingWnd main;
    CEdit edit;

private:
    MainWindowProvider m_previousMain;
};

// Runs a real box over whatever is in front and checks it while it is open.
int RealBox(const std::function<void(QWidget* box)>& whileOpen)
{
    const ModalAnswerer before = SetModalAnswerer(nullptr);
    QTimer::singleShot(50, [&] {
        whileOpen(QApplication::activeModalWidget());
        EndOpenMessageBox(IDOK);
    });
    const int pressed = AfxMessageBox("Saved", MB_OK);
    SetModalAnswerer(before);
    return pressed;
}

}  // namespace

TEST_F(OwnedDialogs, AModalDialogStandsAboveItsOwnerAndGivesBackTheFrontAndTheFocus)
{
    for (CWnd* parent : {static_cast<CWnd*>(&edit), static_cast<CWnd*>(nullptr)}) {
        CDialog dialog(kSettingsTemplate, parent);
        ScopedAnswerer answerer([&](const ModalRequest& request) {
            EXPECT_EQ(request.owner, main.m_hWnd);
            EXPECT_FALSE(main.IsWindowEnabled());
            ExpectOwnedDialog(WidgetOf(dialog), main);
            EXPECT_EQ(TopLevelOf(GetFocus()), dialog.m_hWnd);
            dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
            return ModalAnswer::Run();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(answerer.asked.size(), 1u);
        ExpectMainInFront();
    }
}

// The settings dialog at a template position of its own, not centred by its style.
DialogTemplate Uncentred()
{
    DialogTemplate at = kSettingsTemplate;
    at.x = 10;
    at.y = 10;
    at.style &= ~DS_CENTER;
    return at;
}
const DialogTemplate kUncentredTemplate = Uncentred();

// A dialog whose set-up moves it stays where it put itself.
class PlacedDlg : public CDialog {
public:
    PlacedDlg() : CDialog(kUncentredTemplate, nullptr) {}
    BOOL OnInitDialog() override
    {
        SetWindowPos(nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return CDialog::OnInitDialog();
    }
};

TEST_F(OwnedDialogs, AModalDialogOpensCentredOverItsOwnerUnlessItPlacedItself)
{
    main.SetWindowPos(nullptr, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const auto centre = [](const CWnd& window) {
        RECT r;
        window.GetWindowRect(&r);
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    CDialog plain(kUncentredTemplate, nullptr);
    PlacedDlg placed;
    for (CDialog* dialog : {&plain, static_cast<CDialog*>(&placed)}) {
        ScopedAnswerer answerer([&](const ModalRequest&) {
            RECT r;
            dialog->GetWindowRect(&r);
            if (dialog == &plain) {
                EXPECT_NEAR(centre(*dialog).x, centre(main).x, 1);
                EXPECT_NEAR(centre(*dialog).y, centre(main).y, 1);
            } else {
                EXPECT_EQ(CPoint(r.left, r.top), CPoint(3, 4));
            }
            dialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
            return ModalAnswer::Run();
        });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    }
}

TEST_F(OwnedDialogs, OnlyATemplateThatAsksForThemGetsMinimiseAndMaximiseBoxes)
{
    const struct {
        DWORD boxes;
        bool minimise;
        bool maximise;
    } cases[] = {{0, false, false}, {WS_MINIMIZEBOX, true, false}, {WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, true}};
    for (const auto& c : cases) {
        DialogTemplate withBoxes = kSettingsTemplate;
        withBoxes.style |= c.boxes | WS_VISIBLE;
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(&withBoxes, nullptr));
        ProcessEvents();
        const Qt::WindowFlags flags = WidgetOf(dialog)->windowFlags();
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise) << c.boxes;
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise) << c.boxes;
        // A modeless dialog that names no parent belongs to the main window as well.
        EXPECT_EQ(dialog.GetParent(), &main);
        EXPECT_EQ(PlatformWindow(dialog)->transientParent(), PlatformWindow(main));
        dialog.DestroyWindow();
    }
}

TEST_F(OwnedDialogs, AModelessDialogStandsAboveTheTopLevelWindowOfItsParentEachTimeItIsShown)
{
    CDialog monitor;
    ASSERT_TRUE(monitor.CreateIndirect(&kSettingsTemplate, &edit));
    monitor.ShowWindow(SW_SHOW);
    ProcessEvents();
    ExpectOwnedDialog(WidgetOf(monitor), main);
    monitor.ShowWindow(SW_HIDE);
    monitor.ShowWindow(SW_SHOWNA);
    EXPECT_EQ(PlatformWindow(monitor)->transientParent(), PlatformWindow(main));
    // A window of its own in the task bar stands on its own.
    monitor.ModifyStyleEx(0, WS_EX_APPWINDOW);
    EXPECT_EQ(PlatformWindow(monitor)->transientParent(), nullptr);
    EXPECT_EQ(WidgetOf(monitor)->windowType(), Qt::Window);
}

TEST_F(OwnedDialogs, ABoxOverTheMainWindowStandsAboveItAndGivesBackTheFocus)
{
    EXPECT_EQ(RealBox([&](QWidget* box) {
                  ExpectOwnedDialog(box, main);
                  EXPECT_EQ(box->windowTitle(), "test");
              }),
              IDOK);
    ExpectMainInFront();
}

TEST_F(OwnedDialogs, ABoxOrADialogOverADialogGoesBackToThatDialog)
{
    CDialog outer(kSettingsTemplate);
    CDialog inner(kSettingsTemplate);
    std::vector<CString> checked;
    const auto expectOuterInFront = [&] {
        ProcessUntil([&] {
            return QApplication::activeWindow() == WidgetOf(outer) &&
                   GetFocus() == outer.GetDlgItem(kEnabledCheck)->m_hWnd;
        });
        EXPECT_TRUE(outer.IsWindowEnabled());
        EXPECT_FALSE(main.IsWindowEnabled());
        EXPECT_EQ(QApplication::activeWindow(), WidgetOf(outer));
        EXPECT_EQ(GetFocus(), outer.GetDlgItem(kEnabledCheck)->m_hWnd);
    };
    ScopedAnswerer answerer([&](const ModalRequest& request) {
        if (request.dialog == &inner) {
            EXPECT_EQ(request.owner, outer.m_hWnd);
            EXPECT_FALSE(outer.IsWindowEnabled());
            ExpectOwnedDialog(WidgetOf(inner), outer);
            return ModalAnswer::Button(IDOK);
        }
        // The outer dialog runs; what it opens comes from its loop.
        QTimer::singleShot(0, [&] {
            outer.GetDlgItem(kEnabledCheck)->SetFocus();
            RealBox([&](QWidget* box) { ExpectOwnedDialog(box, outer); });
            expectOuterInFront();
            checked.push_back("box");
            EXPECT_EQ(inner.DoModal(), IDOK);
            expectOuterInFront();
            checked.push_back("dialog");
            outer.EndDialog(IDOK);
        });
        return ModalAnswer::Run();
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(checked, (std::vector<CString>{"box", "dialog"}));
    ExpectMainInFront();
}

TEST_F(OwnedDialogs, ActivatingTheOwnerOfAModalDialogActivatesTheDialogAndRestoresItWhenMinimised)
{
    for (const bool minimised : {false, true}) {
        CDialog dialog(kSettingsTemplate);
        ScopedAnswerer answerer([&](const ModalRequest&) {
            QTimer::singleShot(0, [&] {
                QWidget* shown = WidgetOf(dialog);
                if (minimised)
                    shown->showMinimized();
                WidgetOf(main)->activateWindow();
                ProcessUntil([&] { return QApplication::activeWindow() == shown && !shown->isMinimized(); });
                EXPECT_EQ(QApplication::activeWindow(), shown) << minimised;
                EXPECT_FALSE(shown->isMinimized());
                dialog.EndDialog(IDOK);
            });
            return ModalAnswer::Run();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        ExpectMainInFront();
    }
}
