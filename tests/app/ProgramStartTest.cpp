// Start-up as the user meets it: the language from the system locale (the
// toolkit's own texts too), the settings under the program's key, one unnamed
// document in the fixed main window whatever the command line names, the
// shared fonts and brush, and the registration switches that end the program
// at once.

#include <QCoreApplication>

#include <cstdlib>
#include <optional>
#include <string>

#include "editors/EditorSelection.h"
#include "app/PresetWindow.h"
#include "app/RT6600Doc.h"
#include "app/SharedDrawingObjects.h"
#include "app/StartupLanguage.h"
#include "editors/DeviceLockRules.h"
#include "link/ReplyState.h"
#include "model/SharedStrings.h"
#include "model/DefaultPassword.h"
#include "link/ExpectedIdentity.h"
#include "platform/core/Registry.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/SkinLibrary.h"
#include "tests/app/MainViewFixture.h"

namespace {

// Sets LC_ALL while it lives and puts the old value back.
class LocaleOverride {
public:
    explicit LocaleOverride(const char* locale)
    {
        if (const char* old = std::getenv("LC_ALL"))
            m_old = old;
        setenv("LC_ALL", locale, 1);
    }
    ~LocaleOverride()
    {
        if (m_old)
            setenv("LC_ALL", m_old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    LocaleOverride(const LocaleOverride&) = delete;
    LocaleOverride& operator=(const LocaleOverride&) = delete;

private:
    std::optional<std::string> m_old;
};

CMDIFrameWnd* MainFrameOf(const CWinApp& app) { return static_cast<CMDIFrameWnd*>(app.m_pMainWnd); }

// A file named on the command line, which start-up must not open.
class StartWithAFileName : public MainViewTest {
protected:
    void BeforeStart() override { app.SetArguments(2, m_argv); }

private:
    char m_program[10] = "dsp-tuner";
    char m_file[14] = "/etc/hostname";
    char* m_argv[3] = {m_program, m_file, nullptr};
};

class StartWithStoredSettings : public MainViewTest {
protected:
    void BeforeStart() override
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Local AppWizard-Generated Applications\\RT6600\\Settings",
                                 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const char identity[] = "R5MDSP77";
        RegSetValueEx(key, "FirmwareIdentity", 0, REG_SZ, reinterpret_cast<const BYTE*>(identity), sizeof identity);
        const char password[] = "424242";
        RegSetValueEx(key, "UnlockPassword", 0, REG_SZ, reinterpret_cast<const BYTE*>(password), sizeof password);
        RegCloseKey(key);
    }
    void TearDown() override
    {
        MainViewTest::TearDown();
        g_defaultPassword = "307419";
        g_deviceLocked = 0;
    }
};

// A settings file with a line the program cannot read.
class StartWithADamagedSettingsLine : public MainViewTest {
protected:
    void BeforeStart() override
    {
        settings.Folder().WriteText("settings.ini", "[HKEY_CURRENT_USER\\Software\\Other]\n\"Kept\"=\"yes\"\n\"Cut\"=\"no end\n");
        settings.Reload();
    }
};

class StartAfterAnEarlierRun : public MainViewTest {
protected:
    void BeforeStart() override
    {
        g_currentPage = 5;
        g_currentChannel = 4;
        g_presetWindow = &m_staleBar;  // left from an earlier window: start-up forgets it
        g_presetProgressBar = &m_staleBar;
    }

private:
    CGradientProgressCtrl m_staleBar;
};

}  // namespace

TEST(StartupLanguage, IsChineseOnlyForTheMainlandChineseLocale)
{
    const struct {
        const char* locale;
        LCID lcid;
        int chinese;
    } cases[] = {
        {"zh_CN.UTF-8", 2052, 1}, {"zh_CN", 2052, 1},      {"zh_TW.UTF-8", 1028, 0},
        {"zh_HK.UTF-8", 3076, 0}, {"en_US.UTF-8", 1033, 0}, {"C", 1033, 0},
    };
    // Start-up chooses the language once the application object exists.
    StartWindowSystem();
    for (const auto& c : cases) {
        const LocaleOverride locale(c.locale);
        g_langChinese = 1 - c.chinese;
        ChooseStartupLanguage();
        EXPECT_EQ(g_systemLcid, c.lcid) << c.locale;
        EXPECT_EQ(g_langChinese, c.chinese) << c.locale;
        // The toolkit's own dialogs start in the same language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.chinese ? "取消" : "Cancel"))
            << c.locale;
    }
}

TEST(StartupLanguage, ThePicturesWithCaptionsInBothLanguagesFollowTheProgramsLanguage)
{
    StartWindowSystem();
    const LocaleOverride locale("en_US.UTF-8");
    ChooseStartupLanguage();
    // The cloud window's heading: "Preset Cloud", or "音效云" in Chinese.
    constexpr int kCloudBackdrop = 393;
    const QImage english = LoadSkinBitmap(kCloudBackdrop);
    g_langChinese = 1;
    const QImage chinese = LoadSkinBitmap(kCloudBackdrop);
    g_langChinese = 0;
    EXPECT_EQ(chinese.size(), english.size());
    EXPECT_NE(chinese, english);
    EXPECT_EQ(LoadSkinBitmap(kCloudBackdrop), english);
}

TEST_F(StartWithAFileName, OpensOneUnnamedDocumentInAMaximisedChildOfTheFixedMainFrame)
{
    CMDIFrameWnd* frame = MainFrameOf(app);
    CREATESTRUCT cs{};
    cs.style = WS_OVERLAPPEDWINDOW;
    ASSERT_TRUE(frame->PreCreateWindow(cs));
    EXPECT_EQ(CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), CRect(0, 0, 1260, 725));
    CRect outer;
    frame->GetWindowRect(&outer);
    EXPECT_EQ(outer, CRect(0, 0, 1260, 725));
    EXPECT_EQ(frame->GetStyle() & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_EQ(frame->GetMenu(), nullptr);

    ASSERT_EQ(app.DocTemplates().size(), 1u);
    const auto& documents = app.DocTemplates().front()->Documents();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.front()->GetTitle(), CString(""));
    EXPECT_EQ(documents.front()->GetPathName(), CString(""));
    EXPECT_EQ(view->GetDocument(), documents.front());

    BOOL maximised = FALSE;
    CMDIChildWnd* child = frame->MDIGetActive(&maximised);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(child->GetStyle() & (WS_SYSMENU | WS_BORDER | FWS_PREFIXTITLE), 0u);
    EXPECT_EQ(child->GetActiveView(), view);
}

TEST_F(StartWithStoredSettings, ReadsTheLinkSettingsUnderTheProgramsKey)
{
    EXPECT_EQ(g_expectedIdentity, CString("R5MDSP77"));
}

TEST_F(StartWithStoredSettings, TheStoredMasterPasswordIsWhatTheLockAccepts)
{
    EXPECT_EQ(g_defaultPassword, CString("424242"));
    g_deviceLocked = 1;
    g_lockPassword = "111111";
    EXPECT_EQ(CheckLockRequest("424242"), LockRequest::Unlock);
    EXPECT_EQ(CheckLockRequest("307419"), LockRequest::WrongPassword);
}

TEST_F(StartWithADamagedSettingsLine, SaysSoOnceAndKeepsTheFileAsItWas)
{
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Find("unreadable line"), -1) << boxes[0].c_str();
    // Start-up stored its settings: the damaged text was kept aside first.
    EXPECT_NE(settings.Folder().ReadText("settings.ini.unreadable").find("no end"), std::string::npos);
    EXPECT_NE(settings.Folder().ReadText("settings.ini").find("Kept"), std::string::npos);
}

TEST_F(StartAfterAnEarlierRun, SelectsTheFirstOutputAndMakesTheSharedFontsAndBrush)
{
    EXPECT_EQ(g_currentPage, 3);
    EXPECT_EQ(g_currentChannel, 0);
    EXPECT_EQ(g_presetWindow, nullptr);
    EXPECT_EQ(g_presetProgressBar, nullptr);

    SharedDrawingObjects& objects = DrawingObjects();
    const std::pair<CFont*, int> fonts[] = {
        {&objects.arial12, 12}, {&objects.arial14, 14}, {&objects.arial16, 16}, {&objects.arial18, 18}};
    for (const auto& [font, height] : fonts) {
        LOGFONT description{};
        ASSERT_TRUE(font->GetLogFont(&description)) << height;
        EXPECT_EQ(description.lfHeight, height);
        EXPECT_EQ(description.lfWeight, FW_NORMAL) << height;
        EXPECT_EQ(description.lfCharSet, ANSI_CHARSET) << height;
        EXPECT_EQ(description.lfPitchAndFamily, FF_SWISS) << height;
        EXPECT_FALSE(description.lfItalic || description.lfUnderline || description.lfStrikeOut) << height;
        EXPECT_STREQ(description.lfFaceName, "Arial") << height;
    }
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateBitmap(4, 4, 1, 32, nullptr));
    dc.SelectObject(&surface);
    const CRect all(0, 0, 4, 4);
    dc.FillRect(&all, &objects.dialogBrush);
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(227, 228, 238));
}

TEST(RegistrationSwitches, EndTheProgramBeforeAnyWindow)
{
    StartWindowSystem();
    const TempSettings settings;
    for (const char* word : {"-RegServer", "/regserver", "-UNREGSERVER", "/UnregServer"}) {
        std::string program = "dsp-tuner", sw = word;
        char* argv[] = {program.data(), sw.data(), nullptr};
        CRT6600App app;
        app.SetArguments(2, argv);
        EXPECT_FALSE(app.InitInstance()) << word;
        EXPECT_EQ(app.m_pMainWnd, nullptr) << word;
    }
}
