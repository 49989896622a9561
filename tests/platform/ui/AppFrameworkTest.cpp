// The application framework: an application object opens a document from a
// multiple-document template in a child frame of a fixed main frame, commands
// are routed view, document, child frame, main frame, application, and the
// program ends when the main frame closes.

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "platform/ui/CDC.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFormView.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowSystem.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/platform/ui/TestWindows.h"
#include "tests/support/TempFolder.h"

namespace {

// Closing the main frame asks the loop to quit; the loop takes that request
// here, so that no later modal loop of this process ends at once.
void CloseMainFrame(CWinApp& app)
{
    // A main frame that is already closed needs nothing, so a test may close it before its
    // TearDown does.
    if (!app.m_pMainWnd)
        return;
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    // A null main window shows that the close went through and a quit request is waiting. Had the
    // frame stayed open, the loop would have no such request to end it.
    if (!app.m_pMainWnd)
        RunMessageLoop();
}

// One log shared by the test classes, since the framework creates and destroys most of these
// objects itself. Destructors write to it too, so a test that compares the whole log clears it
// first.
std::vector<std::string> g_events;

// One command for each stop on the route, and a last one that all five handle, so that whoever
// answers it shows who is asked first.
constexpr UINT ID_TEST_VIEW = 40001;
constexpr UINT ID_TEST_DOC = 40002;
constexpr UINT ID_TEST_CHILD = 40003;
constexpr UINT ID_TEST_MAIN = 40004;
constexpr UINT ID_TEST_APP = 40005;
constexpr UINT ID_TEST_EVERYONE = 40006;

class TestDoc : public CDocument {
    // Lets the document template create the object from its RUNTIME_CLASS alone; the views and the
    // child frame do the same.
    DECLARE_DYNCREATE(TestDoc)
public:
    // Logged before the base call, which empties the document, so "new document" comes ahead of
    // "delete contents" in the expected lists. With the empty title the main frame's caption stays
    // the bare application name.
    BOOL OnNewDocument() override
    {
        g_events.push_back("new document");
        if (!CDocument::OnNewDocument())
            return FALSE;
        SetTitle("");
        return TRUE;
    }
    // Runs twice in a document's life here: when it is made new and again when it closes, just
    // before the destructor.
    void DeleteContents() override { g_events.push_back("delete contents"); }
    ~TestDoc() override { g_events.push_back("document gone"); }

protected:
    afx_msg void OnDocCommand() { g_events.push_back("doc command"); }
    afx_msg void OnEveryone() { g_events.push_back("doc everyone"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(ID_TEST_DOC, OnDocCommand)
    ON_COMMAND(ID_TEST_EVERYONE, OnEveryone)
END_MESSAGE_MAP()

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    void OnInitialUpdate() override { g_events.push_back("initial update"); }
    // Nothing is printed on the page: a blank page, as the main view prints.
    void OnBeginPrinting(CDC*, CPrintInfo*) override { g_events.push_back("begin printing"); }
    // The suffix tells a printer's device context from another, so the expected text also proves
    // where the page went.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        g_events.push_back("print page " + std::to_string(pInfo->m_nCurPage) +
                           (pDC->IsPrinting() ? " on the printer" : ""));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { g_events.push_back("end printing"); }
    ~TestView() override { g_events.push_back("view gone"); }

protected:
    afx_msg void OnViewCommand() { g_events.push_back("view command"); }
    afx_msg void OnEveryone() { g_events.push_back("view everyone"); }
    // QTest sends the modifier as a key press of its own. Leaving Ctrl and Shift out keeps the log
    // to the key that matters: Ctrl+C gives just "key 67".
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT)
    {
        if (nChar != VK_CONTROL && nChar != VK_SHIFT)
            g_events.push_back("key " + std::to_string(nChar));
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(ID_TEST_VIEW, OnViewCommand)
    ON_COMMAND(ID_TEST_EVERYONE, OnEveryone)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// A form from the test template with the graph static 1000 and the tab control 1368.
class TestFormView : public CFormView {
    // Logs what it finds in its own controls, so that a program run can check the form through
    // g_events after the window is gone.
    DECLARE_DYNCREATE(TestFormView)
public:
    TestFormView() : CFormView(kFormTemplate) {}
    // Ties control 1000 to m_caption; the value "graph" reaches the control when the base class's
    // initial update transfers the data.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1000, m_caption); }
    void OnInitialUpdate() override
    {
        // The base call comes first because it fills the controls, and the parent is resized
        // before the frame is measured below. In the other order the text would be missing or the
        // sizes would differ.
        CFormView::OnInitialUpdate();
        ResizeParentToFit();
        CString shown;
        GetDlgItemText(1000, shown);
        g_events.push_back("form shows " + shown.str());
        g_events.push_back(GetDlgItem(1368) ? "tab control built" : "tab control missing");
        CRect frame;
        GetParentFrame()->GetClientRect(&frame);
        g_events.push_back(frame.Size() == GetFormSize() ? "frame fits the form" : "frame does not fit");
    }
    ~TestFormView() override { g_events.push_back("view gone"); }

private:
    CString m_caption = "graph";
};

IMPLEMENT_DYNCREATE(TestFormView, CFormView)

class TestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(TestChildFrame)
public:
    // The base call runs first, so that the bits are cleared from the style it leaves behind. The
    // first fixture test checks that WS_SYSMENU is really gone from the created window.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CMDIChildWnd::PreCreateWindow(cs))
            return FALSE;
        cs.style &= ~(WS_SYSMENU | FWS_PREFIXTITLE | WS_BORDER);
        return TRUE;
    }
    ~TestChildFrame() override { g_events.push_back("child frame gone"); }

protected:
    afx_msg void OnChildCommand() { g_events.push_back("child command"); }
    afx_msg void OnEveryone() { g_events.push_back("child everyone"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(TestChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(TestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_TEST_CHILD, OnChildCommand)
    ON_COMMAND(ID_TEST_EVERYONE, OnEveryone)
END_MESSAGE_MAP()

class TestMainFrame : public CMDIFrameWnd {
public:
    // Position and size are set after the base call so that its defaults cannot replace them.
    // Without WS_THICKFRAME and WS_MAXIMIZEBOX the user can neither drag the frame to another size
    // nor maximise it.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CMDIFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.x = 0;
        cs.y = 0;
        cs.cx = 1260;
        cs.cy = 725;
        cs.style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME);
        return TRUE;
    }
    ~TestMainFrame() override { g_events.push_back("main frame gone"); }

protected:
    afx_msg void OnMainCommand() { g_events.push_back("main command"); }
    afx_msg void OnEveryone() { g_events.push_back("main everyone"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_TEST_MAIN, OnMainCommand)
    ON_COMMAND(ID_TEST_EVERYONE, OnEveryone)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
public:
    // Both fields are read once, inside InitInstance, so a test must set them before it starts the
    // program.
    bool closeAtOnce = false;
    const CRuntimeClass* viewClass = RUNTIME_CLASS(TestView);

    BOOL InitInstance() override
    {
        CCommandLineInfo info;
        ParseCommandLine(info);
        // Returning FALSE before any window is made ends the program without a message loop;
        // ExitInstance still runs, as the registration test shows.
        if (info.m_nShellCommand == CCommandLineInfo::AppRegister ||
            info.m_nShellCommand == CCommandLineInfo::AppUnregister)
            return FALSE;
        // Joins document, child frame and view class under resource 129. It has to be added before
        // OpenDocumentFile, which has no other template to open from.
        AddDocTemplate(new CMultiDocTemplate(129, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChildFrame), viewClass));
        auto* frame = new TestMainFrame;
        if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
            return FALSE;
        // Set before the document is opened, because the child frame is created inside the main
        // frame.
        m_pMainWnd = frame;
        // A null path asks for a new, empty document instead of a file.
        if (!OpenDocumentFile(nullptr))
            return FALSE;
        // Takes away the menu, so GetMenu returns null in the test of the fixed main frame.
        m_pMainWnd->SetMenu(nullptr);
        m_pMainWnd->ShowWindow(SW_SHOW);
        // MDIGetActive has a child to return only because the document was opened above.
        // Maximised, that child fills the main frame's client area.
        static_cast<CMDIFrameWnd*>(m_pMainWnd)->MDIGetActive()->ShowWindow(SW_SHOWMAXIMIZED);
        // Posted, not sent: the close waits in the queue until the message loop runs. Sent, it
        // would destroy the main frame while InitInstance is still working with it.
        if (closeAtOnce)
            m_pMainWnd->PostMessage(WM_CLOSE);
        return TRUE;
    }
    int ExitInstance() override
    {
        g_events.push_back("exit instance");
        return CWinApp::ExitInstance();
    }

protected:
    afx_msg void OnAppCommand() { g_events.push_back("app command"); }
    afx_msg void OnEveryone() { g_events.push_back("app everyone"); }
    DECLARE_MESSAGE_MAP()
};

// Besides the test commands, the application handles ID_FILE_NEW, which is what turns Ctrl+N into
// a command in the accelerator test.
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_TEST_APP, OnAppCommand)
    ON_COMMAND(ID_TEST_EVERYONE, OnEveryone)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

// Runs the program of the application object that exists.
int RunProgram(std::vector<std::string> words)
{
    // The program name goes in before any pointer is taken, since inserting moves the strings and
    // would leave earlier pointers dangling. words is a copy, so its characters are writable and
    // live until AfxWinMain returns.
    words.insert(words.begin(), "dsp-tuner");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // argv ends with a null pointer that the count leaves out: for {"-RegServer"} the count is 2
    // and argv holds three pointers.
    argv.push_back(nullptr);
    return AfxWinMain(static_cast<int>(words.size()), argv.data());
}

// Starts the application without its message loop: InitInstance is called directly and
// ProcessEvents handles what is pending. Each test gets a fresh app, and TearDown closes the frame
// while app still exists.
class AppFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        ASSERT_TRUE(app.InitInstance());
        frame = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
        ProcessEvents();
    }
    void TearDown() override
    {
        CloseMainFrame(app);
        ProcessEvents();
    }
    // For tests that care whether something happened but not in which order.
    bool Saw(const std::string& event) const
    {
        return std::find(g_events.begin(), g_events.end(), event) != g_events.end();
    }

    TestApp app;
    CMDIFrameWnd* frame = nullptr;
};

}  // namespace

TEST_F(AppFramework, OpeningANewDocumentMakesItsChildFrameAndViewAndRunsTheInitialUpdate)
{
    EXPECT_EQ(g_events, (std::vector<std::string>{"new document", "delete contents", "initial update"}));
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsKindOf(RUNTIME_CLASS(TestChildFrame)));
    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(TestView)));
    EXPECT_EQ(view->GetParentFrame(), child);
    ASSERT_NE(view->GetDocument(), nullptr);
    EXPECT_TRUE(view->GetDocument()->IsKindOf(RUNTIME_CLASS(TestDoc)));
    EXPECT_EQ(frame->GetActiveDocument(), view->GetDocument());
    EXPECT_FALSE(child->GetStyle() & WS_SYSMENU);

    // The child frame fills the main frame, and the view the child frame.
    CRect main, inner, pane;
    frame->GetClientRect(&main);
    child->GetClientRect(&inner);
    view->GetClientRect(&pane);
    EXPECT_TRUE(child->IsZoomed());
    // Equal client sizes mean that the maximised child leaves no border or caption of its own
    // inside the main frame, and that the view covers the child completely.
    EXPECT_EQ(inner.Size(), main.Size());
    EXPECT_EQ(pane.Size(), inner.Size());
}

TEST_F(AppFramework, TheMainFrameIsFixedWithoutMaximiseBoxOrMenu)
{
    CRect outer;
    frame->GetWindowRect(&outer);
    EXPECT_EQ(outer.TopLeft(), CPoint(0, 0));
    EXPECT_FALSE(frame->GetStyle() & (WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_FALSE(WidgetOf(*frame)->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are how a Qt widget is held at one size.
    EXPECT_EQ(WidgetOf(*frame)->minimumSize(), WidgetOf(*frame)->maximumSize());
    EXPECT_EQ(frame->GetMenu(), nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, AfxGetAppName());
}

TEST_F(AppFramework, CommandsGoThroughViewDocumentChildFrameMainFrameAndApplication)
{
    const struct {
        UINT id;
        const char* handledBy;
    } cases[] = {
        {ID_TEST_VIEW, "view command"},   {ID_TEST_DOC, "doc command"},   {ID_TEST_CHILD, "child command"},
        {ID_TEST_MAIN, "main command"},   {ID_TEST_APP, "app command"},   {ID_TEST_EVERYONE, "view everyone"},
    };
    for (const auto& c : cases) {
        // Cleared for each command so that the log holds one command's effect. The comparison is
        // with exactly one entry: ID_TEST_EVERYONE has five handlers, yet only the view's may run,
        // as the first handler ends the route.
        g_events.clear();
        frame->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(g_events, std::vector<std::string>{c.handledBy}) << c.id;
    }
    // Asks along the same route without running anything. The application's command is found from
    // the frame; ID_EDIT_COPY has no handler, which is why Ctrl+C stays a key in the next test.
    EXPECT_TRUE(frame->HasCommandHandler(ID_TEST_APP));
    EXPECT_FALSE(frame->HasCommandHandler(ID_EDIT_COPY));
}

TEST_F(AppFramework, AcceleratorsBecomeCommandsOnlyWhereSomeoneHandlesThem)
{
    CView* view = frame->GetActiveView();
    // Key handling depends on the focus, so the view takes it before a key is sent. The log is
    // cleared after that, leaving only what the key causes.
    view->SetFocus();
    g_events.clear();
    // Ctrl+C has no handler: the key goes on to the focused window, as an edit needs it.
    QTest::keyClick(WidgetOf(*view), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(g_events, std::vector<std::string>{"key " + std::to_string('C')});
    // Ctrl+N is the application's: it opens no second document while one is open.
    g_events.clear();
    QTest::keyClick(WidgetOf(*view), Qt::Key_N, Qt::ControlModifier);
    // Had the key gone on to the view, "key 78" would be logged; had a second document been
    // opened, "new document" would be. An empty log rules out both.
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(app.DocTemplates().front()->Documents().size(), 1u);
}

TEST_F(AppFramework, CtrlPPrintsThroughTheViewsPrintingStepsOnAPrinter)
{
    TempFolder folder;
    const CString path = folder.Path("page.pdf");
    int asked = 0;
    // Stands in for the print dialog and answers with a file path, so the output lands in the
    // temporary folder. The previous answerer is kept and put back at the end, since this one
    // refers to locals of the test.
    const ModalAnswerer before = SetModalAnswerer([&](const ModalRequest& request) {
        asked += request.kind == ModalKind::Print;
        return ModalAnswer::Paths({path});
    });
    CView* view = frame->GetActiveView();
    view->SetFocus();
    g_events.clear();
    QTest::keyClick(WidgetOf(*view), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"begin printing", "print page 1 on the printer", "end printing"}));
    // The page is blank, so the mark that opens every PDF file is what shows that a document was
    // written.
    EXPECT_EQ(folder.ReadText("page.pdf").substr(0, 4), "%PDF");

    // Cancelling the dialog prints nothing.
    SetModalAnswerer([](const ModalRequest&) { return ModalAnswer::Button(IDCANCEL); });
    g_events.clear();
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    // Not even "begin printing" is logged: the dialog is answered before the view's first printing
    // step.
    EXPECT_TRUE(g_events.empty());
    SetModalAnswerer(before);
}

TEST_F(AppFramework, ClosingTheChildFrameClosesItsDocument)
{
    CMDIChildWnd* child = frame->MDIGetActive();
    g_events.clear();
    // Only the child is closed. Its view and, with the last frame gone, its document go too, while
    // the main frame stays for TearDown to close.
    child->SendMessage(WM_CLOSE);
    ProcessEvents();
    EXPECT_TRUE(Saw("view gone"));
    EXPECT_TRUE(Saw("child frame gone"));
    EXPECT_TRUE(Saw("delete contents"));
    EXPECT_TRUE(Saw("document gone"));
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_TRUE(app.DocTemplates().front()->Documents().empty());
    EXPECT_NE(app.m_pMainWnd, nullptr);
}

TEST(AppProgram, StartsAndEndsWhenTheMainFrameClosesWithExitCodeZero)
{
    g_events.clear();
    TestApp app;
    // Without this the message loop would have nothing to end it and RunProgram would not return.
    app.closeAtOnce = true;
    EXPECT_EQ(RunProgram({}), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // The whole life in order: view before its frame, the document after its last frame, the main
    // frame after the document, and ExitInstance once the loop has ended. The second "delete
    // contents" belongs to closing.
    const std::vector<std::string> expected = {"new document", "delete contents", "initial update", "view gone",
                                               "child frame gone", "delete contents", "document gone",
                                               "main frame gone", "exit instance"};
    EXPECT_EQ(g_events, expected);
}

TEST(AppProgram, RunsAFormViewFromATemplateWithItsDocumentAndFrame)
{
    g_events.clear();
    TestApp app;
    // Only the view class differs from the run above, so the three form lines take the place of
    // "initial update" and the rest of the order stays the same.
    app.viewClass = RUNTIME_CLASS(TestFormView);
    app.closeAtOnce = true;
    EXPECT_EQ(RunProgram({}), 0);
    const std::vector<std::string> expected = {
        "new document",     "delete contents",  "form shows graph", "tab control built", "frame fits the form",
        "view gone",        "child frame gone", "delete contents",  "document gone",     "main frame gone",
        "exit instance"};
    EXPECT_EQ(g_events, expected);
}

TEST(AppProgram, AFormViewPassesTheFramesTheirAccelerators)
{
    TestApp app;
    app.viewClass = RUNTIME_CLASS(TestFormView);
    ASSERT_TRUE(app.InitInstance());
    ProcessEvents();
    int asked = 0;
    const ModalAnswerer before = SetModalAnswerer([&](const ModalRequest& request) {
        // Counting the print request is enough here; cancelling it keeps anything from being
        // printed.
        asked += request.kind == ModalKind::Print;
        return ModalAnswer::Button(IDCANCEL);
    });
    CView* form = static_cast<CMDIFrameWnd*>(app.m_pMainWnd)->GetActiveView();
    // The focus is in the form, so Ctrl+P can raise the print dialog only if the form lets the key
    // through to the main frame's accelerators.
    form->SetFocus();
    QTest::keyClick(WidgetOf(*form), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    // Put back before asked goes out of scope, because the answerer holds it by reference.
    SetModalAnswerer(before);
    // There is no fixture here to close the frame, so the test does it itself while app still
    // exists.
    CloseMainFrame(app);
    ProcessEvents();
}

TEST(AppProgram, TheRegistrationSwitchesEndTheProgramAtOnce)
{
    // The three words cover both leading characters and upper, lower and mixed case.
    for (const char* word : {"-RegServer", "/UNREGSERVER", "/regserver"}) {
        g_events.clear();
        // A new application for each word, so nothing carries over from the previous run. The null
        // main window and the single event show that InitInstance stopped before it made a frame
        // or document.
        TestApp app;
        EXPECT_EQ(RunProgram({word}), 0) << word;
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(g_events, std::vector<std::string>{"exit instance"}) << word;
    }
}
