// The upload page's lists from the server and its list buttons.

#include <gtest/gtest.h>

#include <QTest>

#include "model/SessionFlags.h"
#include "platform/core/Profile.h"
#include "platform/ui/WindowHost.h"
#include "res/CloudDialogIds.h"
#include "tests/cloud/UploadPageFixture.h"
#include "tests/support/PersonInput.h"

namespace {

using Strings = std::vector<std::string>;

// Reduces the requests to their paths, so that one comparison covers both their number and their
// order.
Strings Paths(const std::vector<RecordedRequest>& requests)
{
    Strings paths;
    for (const RecordedRequest& request : requests)
        paths.push_back(request.path);
    return paths;
}

// The motorcycles come second because their request needs the id of the first brand.
const Strings kOpeningPaths{"/platform/sound/getBrand", "/platform/sound/getMotorcycle", "/platform/sound/getModel",
                            "/platform/sound/getSoundStyle"};

// The usual lists give each button its first entry. The checks inside the callback need the open
// window; those on requests and kept lists work after it has closed.
TEST_F(UploadPageTest, OpeningFillsTheListButtonsFromTheRepliesInOrder)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        EXPECT_TRUE(m_page.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), m_page.GetDlgItem(IDC_UPLOAD_SOUND_NAME));
        EXPECT_EQ(Text(IDC_UPLOAD_BRAND), "Honda");
        EXPECT_EQ(Text(IDC_UPLOAD_MOTORCYCLE), "CB500");
        EXPECT_TRUE(m_page.GetDlgItem(IDC_UPLOAD_MOTORCYCLE)->IsWindowVisible());
        EXPECT_EQ(Text(IDC_UPLOAD_MODEL), "RT6600");
        EXPECT_EQ(Text(IDC_UPLOAD_STYLE), "Rock");
        EXPECT_EQ(Text(IDC_UPLOAD_CHARGE), "Free");
        EXPECT_EQ(Text(IDC_UPLOAD_PRICE), "0");
        // The page opens on Free, and a free sound has no price to edit.
        EXPECT_FALSE(m_page.GetDlgItem(IDC_UPLOAD_PRICE)->IsWindowEnabled());
        return IDCANCEL;
    });
    EXPECT_TRUE(m_boxes.empty());
    const auto requests = m_server.Requests();
    EXPECT_EQ(Paths(requests), kOpeningPaths);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].body, "brand_id=1");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The motorcycle request alone carries a form, so the other three must have neither a body nor
    // a content type.
    for (const std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(requests[i].body, "") << i;
        EXPECT_EQ(requests[i].Header("Content-Type"), "") << i;
    }
    // The buttons show names alone; this proves that the ids were kept beside them, in reply
    // order.
    EXPECT_EQ(m_page.Lists().styles.Items(), (std::vector<CloudListItem>{{4, "Rock"}, {5, "Pop"}}));
}

// One brand reply with what must follow from it: the message boxes shown and the body of the next
// request.
struct BrandReplyCase {
    const char* name;
    CannedReply reply;
    Strings boxes;
    const char* motorcycleBody;  // the brand the motorcycles are asked for
};

class BrandReply : public UploadPageTest, public testing::WithParamInterface<BrandReplyCase> {};

// Whatever the brand reply, the page ends set up with an empty brand button
// and goes on to the other lists; only a list it cannot read is reported.
TEST_P(BrandReply, LeavesTheBrandsEmptyAndAsksTheMotorcyclesOfBrandZero)
{
    // The brand reply is the one that varies. The other lists stay good, so a model still shown
    // proves that the opening went on after the bad reply.
    m_server.Queue(GetParam().reply);
    m_server.Queue(ListReply(""));
    m_server.Queue(ListReply(R"({"model_id":3,"model_type":"RT6600"})"));
    m_server.Queue(ListReply(R"({"style_id":4,"style_name":"Rock"})"));
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        EXPECT_EQ(Text(IDC_UPLOAD_BRAND), "");
        // Without motorcycles the button is hidden, not shown empty.
        EXPECT_FALSE(m_page.GetDlgItem(IDC_UPLOAD_MOTORCYCLE)->IsWindowVisible());
        EXPECT_EQ(Text(IDC_UPLOAD_MODEL), "RT6600");
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, GetParam().boxes);
    const auto requests = m_server.Requests();
    ASSERT_EQ(Paths(requests), kOpeningPaths);
    EXPECT_EQ(requests[1].body, GetParam().motorcycleBody);
}

const Strings kUnreadable{"The server sent list data that cannot be read"};

// The cases fall into two groups. A failed status, a body that is not JSON or a code other than
// the number 0 leaves the list empty without a message. A reply accepted by its code but holding
// unusable data is reported once. In IdOutOfRange, 4294967296 is 2 to the power 32, one more than
// 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Replies, BrandReply,
    testing::Values(
        BrandReplyCase{"NoBrands", ListReply(""), {}, "brand_id=0"},
        BrandReplyCase{"CodeNotZero", CannedReply::Http(200, R"({"code":3,"data":[{"brand_id":1,"brand_name":"A"}]})"),
                       {}, "brand_id=0"},
        // Only the number 0 accepts a list.
        BrandReplyCase{"CodeText1", CannedReply::Http(200, R"({"code":"1","data":[{"brand_id":1,"brand_name":"A"}]})"),
                       {}, "brand_id=0"},
        BrandReplyCase{"CodeNull", CannedReply::Http(200, R"({"code":null,"data":[{"brand_id":1,"brand_name":"A"}]})"),
                       {}, "brand_id=0"},
        BrandReplyCase{"CodeTextX", CannedReply::Http(200, R"({"code":"x","data":[{"brand_id":1,"brand_name":"A"}]})"),
                       {}, "brand_id=0"},
        BrandReplyCase{"Status500", CannedReply::Http(500, R"({"code":0,"data":[]})"), {}, "brand_id=0"},
        BrandReplyCase{"NotJson", CannedReply::Http(200, "<html>"), {}, "brand_id=0"},
        BrandReplyCase{"NoData", CannedReply::Http(200, R"({"code":0})"), kUnreadable, "brand_id=0"},
        BrandReplyCase{"DataNotArray", CannedReply::Http(200, R"({"code":0,"data":{"brand_id":1}})"), kUnreadable,
                       "brand_id=0"},
        // One bad element refuses the whole list: no button shows half of it.
        BrandReplyCase{"NameNotString",
                       ListReply(R"({"brand_id":1,"brand_name":"A"},{"brand_id":2,"brand_name":5})"), kUnreadable,
                       "brand_id=0"},
        BrandReplyCase{"IdMissing", ListReply(R"({"brand_id":1,"brand_name":"A"},{"brand_name":"B"})"), kUnreadable,
                       "brand_id=0"},
        BrandReplyCase{"IdNotInteger", ListReply(R"({"brand_id":1.5,"brand_name":"A"})"), kUnreadable, "brand_id=0"},
        BrandReplyCase{"IdOutOfRange", ListReply(R"({"brand_id":4294967296,"brand_name":"A"})"), kUnreadable,
                       "brand_id=0"},
        BrandReplyCase{"ElementNotObject", ListReply(R"("Honda")"), kUnreadable, "brand_id=0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries are resolved by name, not by position: index 1 is Yamaha and asks for brand 2, while
// index 2 is the Honda with id 9 but asks for brand 1, the first entry of that name.
TEST_F(UploadPageTest, ChoosingABrandAsksForItsMotorcyclesEachTime)
{
    QueueLists(R"({"brand_id":1,"brand_name":"Honda"},{"brand_id":2,"brand_name":"Yamaha"},)"
               R"({"brand_id":9,"brand_name":"Honda"})",
               "", R"({"model_id":3,"model_type":"RT6600"})", R"({"style_id":4,"style_name":"Rock"})");
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        CWnd* motorcycles = m_page.GetDlgItem(IDC_UPLOAD_MOTORCYCLE);
        EXPECT_FALSE(motorcycles->IsWindowVisible());
        // Queued before the choice, because choosing the brand sends the request at once.
        m_server.Queue(ListReply(R"({"motorcycle_id":20,"motorcycle_name":"R1"},{"motorcycle_id":21,"motorcycle_name":"R6"})"));
        Choose(IDC_UPLOAD_BRAND, kUploadBrandTag, 1);
        EXPECT_TRUE(motorcycles->IsWindowVisible());
        EXPECT_EQ(Text(IDC_UPLOAD_MOTORCYCLE), "R1");
        // The second Honda resolves to the first one; a brand without motorcycles hides the button.
        m_server.Queue(ListReply(""));
        Choose(IDC_UPLOAD_BRAND, kUploadBrandTag, 2);
        EXPECT_FALSE(motorcycles->IsWindowVisible());
        // The same entry chosen again still asks the server: nothing is kept from the previous
        // answer.
        m_server.Queue(ListReply(""));
        Choose(IDC_UPLOAD_BRAND, kUploadBrandTag, 2);
        return IDCANCEL;
    });
    EXPECT_TRUE(m_boxes.empty());
    const auto requests = m_server.Requests();
    // Four requests from the opening and one for each of the three choices, at positions 4 to 6.
    ASSERT_EQ(requests.size(), 7u);
    const Strings bodies{requests[4].body, requests[5].body, requests[6].body};
    EXPECT_EQ(bodies, (Strings{"brand_id=2", "brand_id=1", "brand_id=1"}));
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_EQ(requests[i].path, "/platform/sound/getMotorcycle");
}

// In the charge list index 0 means charged and index 1 means free. The steps go from free to
// charged, back to free and to charged again, so both directions are covered.
TEST_F(UploadPageTest, ChargeChoiceResetsThePriceAndEnablesItOnlyWhenCharged)
{
    // Set before the window opens, so that the page's opening texts already come out in Chinese.
    g_langChinese = 1;
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        CWnd* price = m_page.GetDlgItem(IDC_UPLOAD_PRICE);
        EXPECT_EQ(Text(IDC_UPLOAD_CHARGE), "免费");
        struct Step {
            int index;
            bool enabled;
        };
        for (const Step step : {Step{0, true}, Step{1, false}, Step{0, true}}) {
            // Puts in a price other than 0 before each choice; otherwise the reset could not be
            // seen. Setting the text from the program also works while the edit is disabled.
            SetText(IDC_UPLOAD_PRICE, "12");
            Choose(IDC_UPLOAD_CHARGE, kUploadChargeTag, step.index);
            EXPECT_EQ(Text(IDC_UPLOAD_PRICE), "0") << step.index;
            EXPECT_EQ(price->IsWindowEnabled() != FALSE, step.enabled) << step.index;
        }
        return IDCANCEL;
    });
}

TEST_F(UploadPageTest, ClosingClearsTheListsAndTheNextOpeningFetchesThemAnew)
{
    QueueUsualLists();
    const INT_PTR result = Run(m_window, [&](CLoadingAndUpDownDlg&) {
        Click(IDC_UPLOAD_CANCEL);
        return IDCANCEL;  // not reached: Cancel has closed the window
    });
    // Cancel on the page ends the window with IDOK, which shows that the page closed it and not
    // the callback's IDCANCEL.
    EXPECT_EQ(result, IDOK);
    // Checked between the two openings, since the next one fills the lists again.
    EXPECT_TRUE(m_page.Lists().brands.IsEmpty());
    QueueLists(R"({"brand_id":5,"brand_name":"BMW"})", "", R"({"model_id":3,"model_type":"RT6600"})",
               R"({"style_id":4,"style_name":"Rock"})");
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        EXPECT_EQ(Text(IDC_UPLOAD_BRAND), "BMW");
        return IDCANCEL;
    });
    EXPECT_EQ(m_page.Lists().brands.Items(), (std::vector<CloudListItem>{{5, "BMW"}}));
    // Two openings of four requests each: the second one reused nothing.
    EXPECT_EQ(m_server.Requests().size(), 8u);
}

TEST_F(UploadPageTest, UnreachableServerReportsOnceInTheProgramsLanguageAndLeavesTheListsEmpty)
{
    // The server lives just long enough to be given a port and is destroyed before that port is
    // written to the profile. Nothing listens there afterwards, so connecting fails.
    WriteProfileInt("Cloud", "Port", [] {
        CloudTestServer gone;
        return static_cast<int>(gone.Port());
    }());
    const std::pair<int, const char*> cases[] = {{0, "Failed to connect to the server!"}, {1, "连接服务器失败!"}};
    for (const auto& [chinese, message] : cases) {
        g_langChinese = chinese;
        // Each language is judged by its own opening, so the previous round's message must go.
        m_boxes.clear();
        Run(m_window, [&](CLoadingAndUpDownDlg&) {
            EXPECT_EQ(Text(IDC_UPLOAD_BRAND), "");
            return IDCANCEL;
        });
        // The page needs four lists, but the user sees a single message for the whole opening.
        EXPECT_EQ(m_boxes, Strings{message});
    }
}

// While the sound is free, Tab goes from name to path to description and back to name. Once it is
// charged, the price comes between name and path.
TEST_F(UploadPageTest, TabStepsTheFourEditsAndTakesThePriceOnlyWhileCharged)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        const auto steps = [&](std::initializer_list<int> ids) {
            for (const int next : ids) {
                // The key goes to whichever control has the focus at that moment, so each step
                // starts where the one before ended.
                QTest::keyClick(CWnd::GetFocus()->Host()->Widget(), Qt::Key_Tab);
                EXPECT_EQ(CWnd::GetFocus(), m_page.GetDlgItem(next)) << next;
            }
        };
        steps({IDC_UPLOAD_SOUND_PATH, IDC_UPLOAD_DESCRIPTION, IDC_UPLOAD_SOUND_NAME});
        Choose(IDC_UPLOAD_CHARGE, kUploadChargeTag, 0);
        // Starts the second round from the name again, whatever the choice of a charge did to the
        // focus.
        m_page.FocusSoundName();
        steps({IDC_UPLOAD_PRICE, IDC_UPLOAD_SOUND_PATH});
        return IDCANCEL;
    });
}

}  // namespace

TEST_F(UploadPageTest, ItsFieldsTakeAClickAndTyping)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        // Three of the four edits: the price is disabled because the page opens on Free.
        EXPECT_EQ(person::WritableEdits(m_page).size(), 3u);
        EXPECT_TRUE(person::EditsRefusingTyping(m_page).empty());
        return IDCANCEL;
    });
}
