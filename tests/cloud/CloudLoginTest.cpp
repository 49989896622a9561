// The cloud window's login page against the test server.

#include <gtest/gtest.h>

#include <QTest>

#include "cloud/CloudLoginState.h"
#include "link/FirmwareSettings.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/core/Profile.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/WindowHost.h"
#include "res/CloudDialogIds.h"
#include "tests/cloud/CloudWindowFixture.h"
#include "tests/support/PersonInput.h"

namespace {

using Strings = std::vector<std::string>;

// One form with a blank field, and the message and field it must lead to.
struct BlankCase {
    const char* user;
    const char* password;
    int chinese;
    const char* message;
    // The field that must end up empty and hold the focus.
    int emptiedId;
};

class BlankField : public CloudWindowTest, public testing::WithParamInterface<BlankCase> {};

TEST_P(BlankField, ShowsItsMessageEmptiesTheFieldAndSendsNothing)
{
    // Set before the window is built, so that everything it shows is in the case's language.
    g_langChinese = GetParam().chinese;
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        Type(w, GetParam().user, GetParam().password);
        ClickLogin(w);
        CString text;
        w.LoginPage().GetDlgItemText(GetParam().emptiedId, text);
        // Matters for the cases typed as blanks: the field held "  \t " and must come back truly
        // empty.
        EXPECT_EQ(text, "");
        EXPECT_EQ(CWnd::GetFocus(), w.LoginPage().GetDlgItem(GetParam().emptiedId));
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{GetParam().message});
    // The blank check has to stop the login before anything goes to the server.
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(g_cloudLoggedIn, 0);
}

// Blanks and tabs alone count as empty. In the third case both fields are blank and only the user
// name's message is expected, so the user name is checked first.
INSTANTIATE_TEST_SUITE_P(
    Fields, BlankField,
    testing::Values(BlankCase{"", "secret", 0, "The user name cannot be empty", IDC_CLOUD_USER},
                    BlankCase{"  \t ", "secret", 1, "用户名不能为空", IDC_CLOUD_USER},
                    BlankCase{"   ", "", 0, "The user name cannot be empty", IDC_CLOUD_USER},
                    BlankCase{"bob", "", 0, "Login password can not be empty", IDC_CLOUD_PASSWORD},
                    BlankCase{"bob", "  ", 1, "登录密码不能为空", IDC_CLOUD_PASSWORD}));

TEST_F(CloudWindowTest, AcceptedLoginSendsTheFormAsTypedAndTurnsToTheUploadPage)
{
    // With an upload page given, an accepted login turns to that page and keeps the window open;
    // without one the window closes.
    CLoadingAndUpDownDlg window(m_firmwareFolder, &m_upload);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        EXPECT_TRUE(w.LoginPage().IsWindowVisible());
        EXPECT_FALSE(m_upload.Page().IsWindowVisible());
        Type(w, " Bob 名 ", "p&ss w=rd%");
        ClickLogin(w);
        EXPECT_FALSE(w.LoginPage().IsWindowVisible());
        EXPECT_TRUE(m_upload.Page().IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), m_upload.Page().GetDlgItem(2284));
        return IDCANCEL;
    });
    EXPECT_TRUE(m_boxes.empty());
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& request = requests[0];
    EXPECT_EQ(request.path, "/sound/dologin");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    // Form encoding: a space becomes +, while &, = and % are escaped so that they cannot split the
    // fields. 名 goes out as its three UTF-8 bytes, E5 90 8D. The spaces around the name are sent
    // too, hence the + at both ends.
    EXPECT_EQ(request.body, "username=+Bob+%E5%90%8D+&password=p%26ss+w%3Drd%25");
    EXPECT_EQ(g_cloudLoggedIn, 1);
    // The name is kept as typed, outer spaces included, not in its encoded form.
    EXPECT_EQ(g_cloudUserName, " Bob 名 ");
    // The order counts: the page is created at opening, and the login then clears the old lists,
    // queries and fills.
    EXPECT_EQ(m_upload.calls, (Strings{"create", "clear", "query", "fill"}));
    EXPECT_EQ(m_upload.window, &window);

    // Every later opening shows the upload page at once.
    m_upload.calls.clear();
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        EXPECT_FALSE(w.LoginPage().IsWindowVisible());
        EXPECT_TRUE(m_upload.Page().IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), m_upload.Page().GetDlgItem(2284));
        return IDCANCEL;
    });
    // Only the page is created again; an opening that is already logged in neither clears nor
    // queries the lists.
    EXPECT_EQ(m_upload.calls, Strings{"create"});
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

// A server reply and the state it must leave behind after "bob" and "secret" are sent.
struct ReplyCase {
    const char* name;
    CannedReply reply;
    std::vector<std::string> boxes;  // "*": any text (the layer's own)
    // The value expected afterwards. The test starts from 1, so 1 means the reply left the state
    // alone.
    int loggedIn;
    // Whether g_cloudUserName becomes "bob"; otherwise it must still be empty.
    bool userNameTaken;
    bool fieldsEmptied;
};

class LoginReply : public CloudWindowTest, public testing::WithParamInterface<ReplyCase> {};

// Started logged in without an upload page (the login page shows), so that
// a case that keeps the state is told apart from one that clears it.
TEST_P(LoginReply, DecidesStateMessageAndFields)
{
    g_cloudLoggedIn = 1;
    // Queued before the click, so that the login request finds this reply waiting.
    m_server.Queue(GetParam().reply);
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        Type(w, "bob", "secret");
        ClickLogin(w);
        EXPECT_EQ(UserText(w), GetParam().fieldsEmptied ? "" : "bob");
        EXPECT_EQ(PasswordText(w), GetParam().fieldsEmptied ? "" : "secret");
        return IDCANCEL;
    });
    // ASSERT, because the loop below indexes the expected boxes by the count of the real ones.
    ASSERT_EQ(m_boxes.size(), GetParam().boxes.size());
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (GetParam().boxes[i] != "*")
            EXPECT_EQ(m_boxes[i], GetParam().boxes[i]);
        else
            EXPECT_FALSE(m_boxes[i].empty());
    EXPECT_EQ(g_cloudLoggedIn, GetParam().loggedIn);
    EXPECT_EQ(g_cloudUserName, GetParam().userNameTaken ? "bob" : "");
}

// The cases fall into groups. A refusal clears the state, takes the name, empties both fields and
// shows a message. A 200 reply without a usable code clears the state and takes the name,
// silently. A status other than 200 clears the state but does not take the name. A reply that
// fails to arrive whole shows a box and changes nothing: CutShort promises 40 bytes and sends 4,
// and LineOverTheLimit passes kHttpReplyLimit by the 10 characters before its spaces.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginReply,
    testing::Values(
        ReplyCase{"WrongPassword", CannedReply::Http(200, "{\"code\":2,\"msg\":\"no\"}\n"), {"Wrong user name or password"}, 0,
                  true, true},
        ReplyCase{"StatusNot200", CannedReply::Http(500, "{\"code\":0}"), {}, 0, false, false},
        ReplyCase{"NotJson", CannedReply::Http(200, "<html>"), {}, 0, true, false},
        ReplyCase{"NoCode", CannedReply::Http(200, "{\"msg\":\"ok\"}"), {}, 0, true, false},
        // Only the number 0 logs in; a code that is no number is no answer at all.
        ReplyCase{"CodeText1", CannedReply::Http(200, R"({"code":"1"})"), {}, 0, true, false},
        ReplyCase{"CodeNull", CannedReply::Http(200, R"({"code":null})"), {}, 0, true, false},
        ReplyCase{"CodeTextX", CannedReply::Http(200, R"({"code":"x"})"), {}, 0, true, false},
        ReplyCase{"CodeText0", CannedReply::Http(200, R"({"code":"0"})"), {}, 0, true, false},
        ReplyCase{"CodeOnSecondLine", CannedReply::Http(200, "\n{\"code\":0}"), {}, 0, true, false},
        ReplyCase{"Silent", CannedReply::Silent(), {"*"}, 1, false, false},
        ReplyCase{"CutShort", CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"co"), {"*"}, 1, false,
                  false},
        ReplyCase{"LineOverTheLimit",
                  CannedReply::Raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"code\":0," +
                                   std::string(kHttpReplyLimit, ' ')),
                  {"*"}, 1, false, false},
        ReplyCase{"TricklesPastTheDeadline",
                  CannedReply::Trickle("HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n{", " ", 50), {"*"}, 1, false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudWindowTest, AnUnreachableServerAndARefusalAreToldInTheProgramsLanguage)
{
    struct Case {
        int chinese;
        bool reachable;  // the server answers, with a refusal
        const char* message;
    };
    const Case cases[] = {
        {0, false, "Failed to connect to the server!"},
        {1, false, "连接服务器失败!"},
        {0, true, "Wrong user name or password"},
        {1, true, "用户名或密码错误"},
    };
    // A server is started just to obtain a port. It is destroyed when the lambda returns, so
    // connecting to that port should then fail.
    const int gonePort = [] {
        CloudTestServer gone;
        return static_cast<int>(gone.Port());
    }();
    for (const Case& c : cases) {
        g_langChinese = c.chinese;
        // The boxes add up over the test, so each case starts with an empty list.
        m_boxes.clear();
        // Queued only when the server will be asked; otherwise the reply would be left over for a
        // later case.
        if (c.reachable)
            m_server.Queue(CannedReply::Http(200, "{\"code\":2}"));
        // The port reaches the window through the stored profile, so it is written before the
        // window is built.
        WriteProfileInt("Cloud", "Port", c.reachable ? static_cast<int>(m_server.Port()) : gonePort);
        CLoadingAndUpDownDlg window(m_firmwareFolder);
        Run(window, [&](CLoadingAndUpDownDlg& w) {
            Type(w, "bob", "secret");
            ClickLogin(w);
            return IDCANCEL;
        });
        EXPECT_EQ(m_boxes, Strings{c.message}) << c.message;
    }
}

TEST_F(CloudWindowTest, WrongPasswordLeavesTheTriedNameForTheNextOpening)
{
    // Code 1 is refused just as code 2 is in the other tests.
    m_server.Queue(CannedReply::Http(200, "{\"code\":1}"));
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        Type(w, "alice", "wrong");
        ClickLogin(w);
        return IDCANCEL;
    });
    // The same window object runs a second time: the name is filled in again, the password is not,
    // and the focus is on the user name.
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        EXPECT_EQ(UserText(w), "alice");
        EXPECT_EQ(PasswordText(w), "");
        EXPECT_EQ(CWnd::GetFocus(), w.LoginPage().GetDlgItem(IDC_CLOUD_USER));
        return IDCANCEL;
    });
}

TEST_F(CloudWindowTest, WithoutAnUploadPageAnAcceptedLoginClosesTheWindow)
{
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    // The result is compared with IDOK, while the lambda would return IDCANCEL, so it shows that
    // the login itself ended the window.
    const INT_PTR result = Run(window, [&](CLoadingAndUpDownDlg& w) {
        Type(w, "bob", "secret");
        ClickLogin(w);
        return IDCANCEL;  // not reached: the window has ended
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_cloudLoggedIn, 1);
}

TEST_F(CloudWindowTest, EnterLogsInFromEitherEditAndEscapeClosesNothing)
{
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        // Escape goes first in each edit, so the Return after it also shows that the window is
        // still working.
        for (const int id : {IDC_CLOUD_USER, IDC_CLOUD_PASSWORD}) {
            QTest::keyClick(w.LoginPage().GetDlgItem(id)->Host()->Widget(), Qt::Key_Escape);
            QTest::keyClick(w.LoginPage().GetDlgItem(id)->Host()->Widget(), Qt::Key_Return);
        }
        EXPECT_TRUE(w.IsWindowVisible());
        return IDCANCEL;
    });
    // Each Enter started a login, which stopped at the blank user name.
    EXPECT_EQ(m_boxes, (Strings{"The user name cannot be empty", "The user name cannot be empty"}));
}

TEST_F(CloudWindowTest, TabStepsUserPasswordButtonAndBack)
{
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        CDialog& page = w.LoginPage();
        // The loop starts from this focus and sends each Tab to whichever control holds it, so one
        // wrong step shows up at once. The last step checks the way from the button back to the
        // user name.
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_CLOUD_USER));
        for (const int next : {IDC_CLOUD_PASSWORD, IDC_CLOUD_LOGIN, IDC_CLOUD_USER}) {
            QTest::keyClick(CWnd::GetFocus()->Host()->Widget(), Qt::Key_Tab);
            EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(next));
        }
        return IDCANCEL;
    });
}

TEST_F(CloudWindowTest, CloseButtonClearsTheUploadListsAndEndsWithOk)
{
    CLoadingAndUpDownDlg window(m_firmwareFolder, &m_upload);
    const INT_PTR result = Run(window, [&](CLoadingAndUpDownDlg& w) {
        // Carries the button's handle in LPARAM, as the notification of a real click does.
        w.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOUD_CLOSE, BN_CLICKED),
                      reinterpret_cast<LPARAM>(w.GetDlgItem(IDC_CLOUD_CLOSE)->m_hWnd));
        return IDCANCEL;
    });
    // IDOK comes from the close button, since the lambda returns IDCANCEL.
    EXPECT_EQ(result, IDOK);
    // "create" belongs to the opening and "clear" to the close button; without a login there is no
    // query or fill.
    EXPECT_EQ(m_upload.calls, (Strings{"create", "clear"}));
}

TEST_F(CloudWindowTest, FirmwareSettingsAreReadAtOpeningAndWrittenBackAfterLogin)
{
    CString storedPath = "/fw/stored.bin";
    CString storedFolder = "/fw/DataFile/*.bin";
    LoadFirmwareSettings(storedPath, storedFolder);  // creates the key with these
    // Both values in memory are made to differ from the stored ones, so the checks inside the
    // window pass only if opening it reads the store.
    g_firmwarePath = "/elsewhere.bin";
    m_firmwareFolder = "/elsewhere";
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        EXPECT_EQ(g_firmwarePath, storedPath);
        // The window writes through to the m_firmwareFolder it was given, so that string must
        // outlive the window.
        EXPECT_EQ(m_firmwareFolder, storedFolder);
        // Changed while the window is open: the save after the login must take the current path,
        // not the one read at opening.
        g_firmwarePath = "/fw/chosen.bin";
        Type(w, "bob", "secret");
        ClickLogin(w);
        return IDCANCEL;
    });
    // Fresh strings, so that the values compared below come from the store and not from the test's
    // own variables.
    CString path;
    CString folder;
    LoadFirmwareSettings(path, folder);
    EXPECT_EQ(path, "/fw/chosen.bin");
    EXPECT_EQ(folder, storedFolder);
    // The path is a global, so it is emptied to keep this test's value out of later ones.
    g_firmwarePath.Empty();
}

}  // namespace

TEST_F(CloudWindowTest, TheLoginFieldsTakeAClickAndTyping)
{
    CLoadingAndUpDownDlg window(m_firmwareFolder);
    Run(window, [&](CLoadingAndUpDownDlg& w) {
        // The count gives the next check its meaning: a page without edits would also have none
        // that refuse typing.
        EXPECT_EQ(person::WritableEdits(w.LoginPage()).size(), 2u);
        EXPECT_TRUE(person::EditsRefusingTyping(w.LoginPage()).empty());
        return IDCANCEL;
    });
}
