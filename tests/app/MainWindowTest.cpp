// The main window around the main view: its caption after minimising, its
// place while the preset recall window is open, the close that stops the
// link first, the start screen with its two layouts, and the about box.

#include "app/MainFrame.h"
#include "app/PresetWindow.h"
#include "app/RT6600Doc.h"
#include "controls/GraphViewFlags.h"
#include "model/SharedStrings.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/WndMessageMap.h"
#include "res/FrameworkIds.h"
#include "res/ShellTemplates.h"
#include "res/SkinLooks.h"
#include "res/SkinTable.h"
#include "tests/app/MainViewFixture.h"

namespace {

// A child window of the main view that notes, when the view's windows go,
// whether the link worker was still running.
class WorkerProbe : public CWnd {
public:
    explicit WorkerProbe(CRT6600View& view) : m_view(view) {}
    // The value -1 stands for a window that was never destroyed, so a check for 0 fails both when
    // the worker still ran (1) and when the probe got no WM_DESTROY at all.
    int runningAtDestroy = -1;

protected:
    afx_msg void OnDestroy()
    {
        // The worker is asked before the base handler runs, and through a reference, so the view
        // object must still exist when the probe's window is destroyed. Creating the probe as a
        // child of that view ties the two together.
        runningAtDestroy = m_view.Link().GetWorker().IsRunning();
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    CRT6600View& m_view;
};

BEGIN_MESSAGE_MAP(WorkerProbe, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

class MainWindow : public MainViewTest {
protected:
    // The program's artwork, as the program installs it before start-up.
    void BeforeStart() override { InstallSkinBitmaps(); }

    // The cast is unchecked. It holds while m_pMainWnd is the MDI frame; after WM_CLOSE that
    // pointer is null, so nothing may be called through Frame() from then on.
    CMDIFrameWnd* Frame() const { return static_cast<CMDIFrameWnd*>(app.m_pMainWnd); }

    CString Caption() const
    {
        CString text;
        Frame()->GetWindowText(text);
        return text;
    }

    // WM_SIZE is sent straight to the frame, so its handler sees the wanted type although the
    // window was never really minimised, maximised or restored.
    void Resize(UINT type) { Frame()->SendMessage(WM_SIZE, type, MAKELPARAM(1260, 700)); }

    // The start screen's picture lies at the client origin at its own size.
    static void ExpectPicturePaintedAtTheOrigin(CWnd& screen)
    {
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(229));
        BITMAP size{};
        picture.GetBitmap(&size);
        CDC source;
        source.CreateCompatibleDC(nullptr);
        // The picture is selected into a memory DC so that its own pixels can be compared with
        // those on the screen at three points: near the top left, in the middle and near the
        // bottom right. A shifted or stretched picture would put other pixels there.
        source.SelectObject(&picture);
        screen.Invalidate();
        // UpdateWindow paints at once. Without it the invalidated area would wait for the message
        // loop, and the pixels read below could be old ones.
        screen.UpdateWindow();
        CClientDC dc(&screen);
        for (const CPoint p : {CPoint(3, 3), CPoint(size.bmWidth / 2, size.bmHeight / 2),
                               CPoint(size.bmWidth - 2, size.bmHeight - 2)})
            EXPECT_EQ(dc.GetPixel(p.x, p.y), source.GetPixel(p.x, p.y)) << p.x << "," << p.y;
    }

    size_t DocumentCount() const { return app.DocTemplates().front()->Documents().size(); }

    // The tests change these globals, and g_presetWindow may point to a window object local to a
    // test that has already ended. Both are reset before the base teardown, so that nothing run
    // there follows the dangling pointer.
    void TearDown() override
    {
        g_deviceMode = 1;
        g_presetWindow = nullptr;
        MainViewTest::TearDown();
    }
};

}  // namespace

TEST_F(MainWindow, RestoringOrMaximisingShowsTheModelNameInEitherLayout)
{
    // Only restoring or maximising in mode 1 or 2 writes the model name. Minimising leaves the
    // caption alone, and so do modes 0 and 3, the values just outside the two layouts.
    const struct {
        UINT type;
        int mode;
        bool modelName;
    } cases[] = {
        {SIZE_RESTORED, 1, true},  {SIZE_MAXIMIZED, 2, true},  {SIZE_RESTORED, 2, true},
        {SIZE_MINIMIZED, 1, false}, {SIZE_RESTORED, 0, false}, {SIZE_MAXIMIZED, 3, false},
    };
    for (const auto& c : cases) {
        // The caption is reset in each round; otherwise a model name written by the case before
        // would hide a case that writes nothing.
        Frame()->SetWindowText("before");
        g_deviceMode = c.mode;
        Resize(c.type);
        EXPECT_EQ(Caption(), c.modelName ? g_modelName : CString("before")) << c.type << " mode " << c.mode;
    }
    EXPECT_TRUE(Frame()->IsWindowVisible());
}

TEST_F(MainWindow, RestoringWhileThePresetWindowIsOpenHidesTheMainWindow)
{
    // This object never gets a window of its own, so a non-null g_presetWindow is enough to bring
    // about the hiding expected below.
    CWnd presetWindow;
    g_presetWindow = &presetWindow;
    // Maximising comes first, while the frame is still visible. After the restore has hidden it,
    // the check could no longer tell whether maximising hides it too.
    Resize(SIZE_MAXIMIZED);
    EXPECT_TRUE(Frame()->IsWindowVisible());
    Resize(SIZE_RESTORED);
    EXPECT_FALSE(Frame()->IsWindowVisible());
    // The caption is brought up to date even though the frame has just been hidden.
    EXPECT_EQ(Caption(), g_modelName);
}

TEST_F(MainWindow, ClosingStopsTheLinkWorkerBeforeAnyWindowGoes)
{
    ASSERT_TRUE(ConnectOnline());
    // The probe is a local object, so its note can still be read after the close has destroyed its
    // window.
    WorkerProbe probe(*view);
    ASSERT_TRUE(probe.Create(nullptr, "probe", WS_CHILD, CRect(0, 0, 4, 4), view, 4321));
    // The worker must be running before the close, or the 0 noted by the probe would prove
    // nothing.
    ASSERT_EQ(view->Link().GetWorker().IsRunning(), 1);

    // SendMessage returns only when the close has been handled, so the checks can follow without
    // pumping messages.
    app.m_pMainWnd->SendMessage(WM_CLOSE);

    EXPECT_EQ(probe.runningAtDestroy, 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(g_mainView, nullptr);
    EXPECT_EQ(DocumentCount(), 0u);
}

TEST_F(MainWindow, TheStartScreenOpensEitherLayoutInAFreshEnglishDocument)
{
    // The second round starts from the main view that the first one opened, so leaving a view
    // opened from the start screen is covered too. The checks use g_mainView, because it is null
    // on the start screen and the fixture's own view is no longer the current one.
    for (const UINT mode : {ID_START_MODE1, ID_START_MODE2}) {
        // The language is set to Chinese here and again before the click, so that each later 0 is
        // a real change made by the program.
        g_langChinese = 1;
        Frame()->SendMessage(WM_COMMAND, ID_SHOW_CAPTION_VIEW);
        EXPECT_EQ(g_mainView, nullptr);
        EXPECT_EQ(g_langChinese, 0);
        // Still one document: the start screen takes the place of the former document and is not
        // added beside it.
        ASSERT_EQ(DocumentCount(), 1u);
        CView* startScreen = Frame()->GetActiveView();
        ASSERT_NE(startScreen, nullptr);
        EXPECT_STREQ(startScreen->GetRuntimeClass()->m_lpszClassName, "CCaptionView");
        ExpectPicturePaintedAtTheOrigin(*startScreen);

        g_langChinese = 1;
        const UINT button = mode == ID_START_MODE1 ? 1781 : 1837;
        startScreen->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(startScreen->GetDlgItem(static_cast<int>(button))->GetSafeHwnd()));
        // The new view may appear only after the click has returned, so messages are pumped until
        // g_mainView is set. The checks below dereference it.
        ASSERT_TRUE(PumpUntil([] { return g_mainView != nullptr; })) << mode;

        EXPECT_EQ(g_deviceMode, mode == ID_START_MODE1 ? 1 : 2);
        EXPECT_EQ(g_langChinese, 0);
        EXPECT_EQ(DocumentCount(), 1u);
        EXPECT_EQ(Frame()->GetActiveView(), g_mainView);
        EXPECT_EQ(Caption(), g_modelName);
        EXPECT_EQ(g_mainView->Link().GetWorker().IsRunning(), 1) << "the new view has its link";
    }
}

TEST_F(MainWindow, TheStartScreensModeButtonsShowTheirNamedFaces)
{
    Frame()->SendMessage(WM_COMMAND, ID_SHOW_CAPTION_VIEW);
    CView* startScreen = Frame()->GetActiveView();
    ASSERT_NE(startScreen, nullptr);
    const struct {
        int button;
        UINT face;
        const char* name;
    } cases[] = {{IDC_START_MODE1, IDB_START_MODE_FACES, "Mode 1"}, {IDC_START_MODE2, IDB_START_MODE_FACES + 1, "Mode 2"}};
    for (const auto& c : cases) {
        // FindSkinBitmap's result is dereferenced unchecked, which relies on the artwork that
        // BeforeStart installs.
        EXPECT_EQ(SkinCaptionText(*FindSkinBitmap(c.face), c.face, false), c.name);
        CBitmap face;
        ASSERT_TRUE(face.LoadBitmap(c.face));
        BITMAP size{};
        face.GetBitmap(&size);
        CWnd* button = startScreen->GetDlgItem(c.button);
        CRect client;
        button->GetClientRect(&client);
        // The face is made at the button's size, so it is not stretched out of shape.
        EXPECT_EQ(client.Size(), CSize(size.bmWidth, size.bmHeight)) << c.button;
        CDC source;
        source.CreateCompatibleDC(nullptr);
        source.SelectObject(&face);
        button->Invalidate();
        button->UpdateWindow();
        CClientDC dc(button);
        for (const CPoint p : {CPoint(6, client.Height() / 2), CPoint(client.Width() - 6, client.Height() - 2)})
            EXPECT_EQ(dc.GetPixel(p.x, p.y), source.GetPixel(p.x, p.y)) << c.button << " at " << p.x << "," << p.y;
    }
    // Beyond the picture the screen keeps the picture's backdrop colour.
    CRect screen;
    startScreen->GetClientRect(&screen);
    startScreen->Invalidate();
    startScreen->UpdateWindow();
    CClientDC dc(startScreen);
    // This point lies three pixels in from the bottom right corner. It tests the backdrop only as
    // long as the client area is larger than the picture.
    EXPECT_EQ(dc.GetPixel(screen.right - 3, screen.bottom - 3), skin::kSurface);
}

TEST_F(MainWindow, TheAboutBoxNamesTheModelInTheCurrentLanguage)
{
    std::vector<std::pair<CString, CString>> shown;
    // The answerer runs while the box is open, the only time its caption and text can be read.
    // Answering IDOK then closes the box, so the command returns without a user.
    const ModalAnswerer previous = SetModalAnswerer([&shown](const ModalRequest& request) {
        CString caption, text;
        request.dialog->GetWindowText(caption);
        request.dialog->GetDlgItemText(1867, text);
        shown.emplace_back(caption, text);
        return ModalAnswer::Button(IDOK);
    });
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        Frame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    }
    // The answerer captures a local vector, so the former one must be back before this test ends.
    SetModalAnswerer(previous);
    // The caption follows the language, English first as in the loop, while the model name is the
    // same in both.
    EXPECT_EQ(shown, (std::vector<std::pair<CString, CString>>{{"About", g_modelName}, {"帮助", g_modelName}}));
}

TEST_F(MainWindow, TheFileCommandsOpenNoSecondMainView)
{
    CDocument* document = view->GetDocument();
    for (const UINT command : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE}) {
        Frame()->SendMessage(WM_COMMAND, command);
        // The short pump lets anything the command has posted run before the documents are
        // counted.
        PumpFor(10);
        EXPECT_EQ(DocumentCount(), 1u) << command;
        EXPECT_EQ(g_mainView, view) << command;
        // Comparing the pointers also rules out a document that was replaced by another one, which
        // the count of 1 alone would not show.
        EXPECT_EQ(view->GetDocument(), document) << command;
    }
    EXPECT_TRUE(boxes.empty());
}
