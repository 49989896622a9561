// The upload page's checks and the three requests of a submission.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/CommonFileDialogs.h"
#include "platform/ui/WindowHost.h"
#include "res/CloudDialogIds.h"
#include "tests/cloud/MultipartParts.h"
#include "tests/cloud/UploadPageFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Requests sent by one opening of the page, before any submission.
constexpr std::size_t kListRequests = 4;

// Adds a preset and a picture on disk to the page fixture. The base class is built first, so its
// folder exists when the two files are written.
class UploadSubmit : public UploadPageTest {
protected:
    // The preset's length is given because it contains a zero byte, which would otherwise end the
    // string: 2 bytes, "preset", the zero and "bytes" make 14. The second point in my.car.jssh
    // shows where the name is split from its extension, and the capitals in cover.JPG exercise the
    // type lookup.
    UploadSubmit()
        : m_presetPath(WriteFile("my.car.jssh", std::string("\x01\x02preset\0bytes", 14))),
          m_picturePath(WriteFile("cover.JPG", "\xFF\xD8 not really a picture"))
    {
    }

    // Every input filled as a submission accepts it.
    void FillAll()
    {
        SetText(IDC_UPLOAD_SOUND_NAME, "Bass");
        // One answer for each file dialog, in the order they open, so the sound has to be added
        // before the picture.
        m_fileAnswers = {m_presetPath.c_str(), m_picturePath.c_str()};
        Click(IDC_UPLOAD_ADD_SOUND);
        Click(IDC_UPLOAD_ADD_PICTURE);
        SetText(IDC_UPLOAD_DESCRIPTION, "Deep bass");
    }

    // Drops the list requests of the opening and leaves what came after. It fits tests with a
    // single completed opening; requests for a newly chosen brand's motorcycles remain in the
    // result.
    std::vector<RecordedRequest> SubmissionRequests() const
    {
        auto requests = m_server.Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(kListRequests));
        return requests;
    }

    std::string m_presetPath;
    std::string m_picturePath;
};

// One input that a submission refuses, given as the change to an otherwise complete page.
struct CheckCase {
    const char* name;
    const char* soundName;
    int emptyList;  // 0 none, 1 brands, 2 models, 3 styles
    int blankId;    // an edit left blank, or 0
    const char* message;
    int emptiedId;  // the edit the check empties, or 0
};

class SubmitCheck : public UploadSubmit, public testing::WithParamInterface<CheckCase> {};

TEST_P(SubmitCheck, RefusesWithItsMessageAndSendsNothing)
{
    const CheckCase& c = GetParam();
    const char* const brand = R"({"brand_id":1,"brand_name":"Honda"})";
    const char* const model = R"({"model_id":3,"model_type":"RT6600"})";
    const char* const style = R"({"style_id":4,"style_name":"Rock"})";
    // At most one list is left empty. The motorcycles are empty in every case, and no case is
    // refused for that.
    QueueLists(c.emptyList == 1 ? "" : brand, "", c.emptyList == 2 ? "" : model, c.emptyList == 3 ? "" : style);
    Run(m_window, [&](CLoadingAndUpDownDlg& w) {
        FillAll();
        // Replaces the good name from FillAll; cases about other inputs pass "Bass" again.
        SetText(IDC_UPLOAD_SOUND_NAME, c.soundName);
        // Spaces and a tab instead of an empty text: an input of blanks has to count as missing.
        if (c.blankId)
            SetText(c.blankId, " \t ");
        Click(IDC_UPLOAD_OK);
        EXPECT_TRUE(w.IsWindowVisible());
        if (c.emptiedId) {
            EXPECT_EQ(Text(c.emptiedId), "");
        }
        // A refused name also gets the focus back, so the user can type a new one straight away.
        if (c.emptiedId == IDC_UPLOAD_SOUND_NAME) {
            EXPECT_EQ(CWnd::GetFocus(), m_page.GetDlgItem(IDC_UPLOAD_SOUND_NAME));
        }
        // A check may empty its own edit but must leave the description alone, or the user would
        // have to write it again.
        if (c.emptiedId != IDC_UPLOAD_DESCRIPTION && c.blankId != IDC_UPLOAD_DESCRIPTION) {
            EXPECT_EQ(Text(IDC_UPLOAD_DESCRIPTION), "Deep bass");
        }
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{c.message});
    EXPECT_TRUE(SubmissionRequests().empty());
}

// A name of blanks counts as empty, but "  :  " is reported for its colon. PriceBlank works
// although the page is on Free and the price edit disabled, because the text is set from the
// program; so the price is checked for free sounds as well.
INSTANTIATE_TEST_SUITE_P(
    Checks, SubmitCheck,
    testing::Values(
        CheckCase{"NameEmpty", "", 0, 0, "The sound name cannot be empty", IDC_UPLOAD_SOUND_NAME},
        CheckCase{"NameBlank", "  \t", 0, 0, "The sound name cannot be empty", IDC_UPLOAD_SOUND_NAME},
        CheckCase{"NameColon", "a:b", 0, 0, "File name cannot contain special characters",
                  IDC_UPLOAD_SOUND_NAME},
        CheckCase{"NameColonBetweenBlanks", "  :  ", 0, 0, "File name cannot contain special characters",
                  IDC_UPLOAD_SOUND_NAME},
        CheckCase{"NameBar", "rock|pop", 0, 0, "File name cannot contain special characters",
                  IDC_UPLOAD_SOUND_NAME},
        CheckCase{"NoBrands", "Bass", 1, 0, "Car brand data anomalies", 0},
        CheckCase{"NoModels", "Bass", 2, 0, "Applicable type data exception", 0},
        CheckCase{"NoStyles", "Bass", 3, 0, "Style data exception", 0},
        CheckCase{"PriceBlank", "Bass", 0, IDC_UPLOAD_PRICE, "Price data exception", IDC_UPLOAD_PRICE},
        CheckCase{"PathBlank", "Bass", 0, IDC_UPLOAD_SOUND_PATH, "The sound file data cannot be empty",
                  IDC_UPLOAD_SOUND_PATH},
        CheckCase{"DescriptionBlank", "Bass", 0, IDC_UPLOAD_DESCRIPTION, "File description cannot be empty",
                  IDC_UPLOAD_DESCRIPTION}),
    [](const auto& info) { return std::string(info.param.name); });

// There is one answer for two file dialogs, so the second finds none left and ends as cancelled.
// The missing picture has no edit of its own to empty, and the description must not be emptied in
// its place.
TEST_F(UploadSubmit, WithoutACoverPictureTheDescriptionKeepsItsText)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        SetText(IDC_UPLOAD_SOUND_NAME, "Bass");
        m_fileAnswers = {m_presetPath.c_str()};
        Click(IDC_UPLOAD_ADD_SOUND);
        Click(IDC_UPLOAD_ADD_PICTURE);  // cancelled
        SetText(IDC_UPLOAD_DESCRIPTION, "Deep bass");
        Click(IDC_UPLOAD_OK);
        EXPECT_EQ(Text(IDC_UPLOAD_DESCRIPTION), "Deep bass");
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{"Businesses cover picture cannot be empty"});
    EXPECT_TRUE(SubmissionRequests().empty());
}

// Follows one submission from the inputs to the bytes sent. Every choice differs from the opening
// state, so a value left over from the opening would show in the last request.
TEST_F(UploadSubmit, FullSubmissionSendsBothUploadsThenTheCatalogueEntryAndCloses)
{
    QueueUsualLists();
    const std::string typedPath = WriteFile("typed.jssh", "TYPED");
    const INT_PTR result = Run(m_window, [&](CLoadingAndUpDownDlg&) {
        FillAll();
        // A path typed after Add effects changes the file sent, not its name.
        SetText(IDC_UPLOAD_SOUND_PATH, typedPath.c_str());
        // The blanks around the text are cut off, those inside become plus signs, the ampersand
        // becomes %26, and the Chinese character is sent as its three UTF-8 bytes.
        SetText(IDC_UPLOAD_SOUND_NAME, "  Bass & Treble 名 ");
        SetText(IDC_UPLOAD_DESCRIPTION, "  Deep bass ");
        // Answers the motorcycle request that the brand choice on the next line sends. Queued
        // later, it would be taken for the reply to an upload.
        m_server.Queue(ListReply(R"({"motorcycle_id":20,"motorcycle_name":"R1"})"));
        Choose(IDC_UPLOAD_BRAND, kUploadBrandTag, 1);
        Choose(IDC_UPLOAD_STYLE, kUploadStyleTag, 1);
        // The charge has to be chosen before the price is set, because choosing it puts the price
        // back to 0.
        Choose(IDC_UPLOAD_CHARGE, kUploadChargeTag, 0);
        SetText(IDC_UPLOAD_PRICE, "12.50");
        // In the order they are asked for: the sound's key, the picture's key, then the
        // catalogue's answer.
        m_server.Queue(CannedReply::Http(200, R"({"code":0,"key":"snd/k1"})"));
        m_server.Queue(CannedReply::Http(200, R"({"code":0,"key":"pic/k2"})"));
        m_server.Queue(CannedReply::Http(200, "{\"code\":0}\n"));
        Click(IDC_UPLOAD_OK);
        return IDCANCEL;  // not reached: the submission closes the window
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_boxes, Strings{"Added sound data success"});
    auto requests = SubmissionRequests();
    // One motorcycle request from the brand choice and three from the submission.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].body, "brand_id=2");  // the brand choice
    EXPECT_EQ(requests[1].path, "/upload/uploadPic");
    // Forname holds the name picked with Add effects, while filename and the bytes come from the
    // path typed later.
    EXPECT_EQ(requests[1].body, TextPart("Forname", "my.car.jssh") +
                                    FilePart("filename", "typed.jssh", "application/octet-stream") + "TYPED" +
                                    kUploadTrailer);
    EXPECT_EQ(requests[2].path, "/upload/uploadPic");
    EXPECT_EQ(requests[2].body, TextPart("Forname", "cover.JPG") + FilePart("filename", "cover.JPG", "image/pjpeg") +
                                    "\xFF\xD8 not really a picture" + kUploadTrailer);
    EXPECT_EQ(requests[3].path, "/tuner/sound/addSound");
    EXPECT_EQ(requests[3].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The price 12.50 arrives as 12. The name my.car.jssh is split at its last point into my.car
    // and jssh, and the slash in each key becomes %2F. The ids belong to the chosen entries:
    // Yamaha 2, R1 20 and Pop 5, with model 3 from the opening.
    EXPECT_EQ(requests[3].body,
              "sound_name=Bass+%26+Treble+%E5%90%8D&brand_id=2&motorcycle_id=20&model_id=3&style_id=5"
              "&sound_price=12&sound_path=snd%2Fk1&pic_path=pic%2Fk2&file_ext=jssh&file_name=my.car"
              "&sound_introduce=Deep+bass");
    // Both keys outlast the closing, unlike the lists.
    EXPECT_EQ(m_page.Keys().sound, "snd/k1");
    EXPECT_EQ(m_page.Keys().picture, "pic/k2");
    EXPECT_TRUE(m_page.Lists().brands.IsEmpty());  // closing cleared the lists
}

// The replies to one submission, the last of which makes it fail, with the message and the number
// of requests expected.
struct FailureCase {
    const char* name;
    std::vector<CannedReply> replies;
    const char* message;
    std::size_t requests;  // sent before the submission stopped
};

class SubmitFailure : public UploadSubmit, public testing::WithParamInterface<FailureCase> {};

TEST_P(SubmitFailure, StopsWithItsMessageAndKeepsTheInputs)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg& w) {
        FillAll();
        // The failing reply is the last one queued, so a submission that went on regardless would
        // find no answer prepared for it.
        for (const CannedReply& reply : GetParam().replies)
            m_server.Queue(reply);
        Click(IDC_UPLOAD_OK);
        // The window stays open with its inputs, so the user can press OK again without filling in
        // the page anew.
        EXPECT_TRUE(w.IsWindowVisible());
        EXPECT_EQ(Text(IDC_UPLOAD_SOUND_NAME), "Bass");
        EXPECT_EQ(Text(IDC_UPLOAD_SOUND_PATH), m_presetPath.c_str());
        EXPECT_EQ(Text(IDC_UPLOAD_DESCRIPTION), "Deep bass");
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{GetParam().message});
    // The count shows that nothing more was sent after the step that failed.
    EXPECT_EQ(SubmissionRequests().size(), GetParam().requests);
}

// An accepted upload reply. The key is put into the JSON as it is, so it must not contain quotes
// or backslashes.
CannedReply Key(const char* key) { return CannedReply::Http(200, std::string(R"({"code":0,"key":")") + key + "\"}"); }

// The request count tells which step failed: 1 for the sound, 2 for the picture, 3 for the
// catalogue entry. PictureCutShort announces 40 bytes and delivers one. SoundReplyOverTheLimit
// gives no length and its key alone fills the limit, so the text before it takes the reply past
// it. PictureTricklesPastTheDeadline keeps sending a little at a time, so a time limit on the
// whole reply has to end it.
INSTANTIATE_TEST_SUITE_P(
    Failures, SubmitFailure,
    testing::Values(
        FailureCase{"SoundStatus500", {CannedReply::Http(500, R"({"code":0,"key":"k"})")}, "Upload audio file failed", 1},
        FailureCase{"SoundCodeNotZero", {CannedReply::Http(200, R"({"code":1,"key":"k"})")}, "Upload audio file failed",
                    1},
        // Only the number 0 accepts an upload or the catalogue entry.
        FailureCase{"SoundCodeText1", {CannedReply::Http(200, R"({"code":"1","key":"k"})")},
                    "Upload audio file failed", 1},
        FailureCase{"SoundCodeNull", {CannedReply::Http(200, R"({"code":null,"key":"k"})")},
                    "Upload audio file failed", 1},
        FailureCase{"SoundCodeTextX", {CannedReply::Http(200, R"({"code":"x","key":"k"})")},
                    "Upload audio file failed", 1},
        FailureCase{"PictureCodeNull", {Key("s"), CannedReply::Http(200, R"({"code":null,"key":"p"})")},
                    "Upload cover picture failed", 2},
        FailureCase{"AddCodeText1", {Key("s"), Key("p"), CannedReply::Http(200, R"({"code":"1"})")},
                    "Add audio data failed", 3},
        FailureCase{"AddCodeNull", {Key("s"), Key("p"), CannedReply::Http(200, R"({"code":null})")},
                    "Add audio data failed", 3},
        FailureCase{"AddCodeTextX", {Key("s"), Key("p"), CannedReply::Http(200, R"({"code":"x"})")},
                    "Add audio data failed", 3},
        FailureCase{"SoundNoKey", {CannedReply::Http(200, R"({"code":0})")}, "Upload audio file failed", 1},
        FailureCase{"SoundKeyNotString", {CannedReply::Http(200, R"({"code":0,"key":5})")},
                    "Upload audio file failed", 1},
        FailureCase{"SoundNotJson", {CannedReply::Http(200, "<html>")}, "Upload audio file failed", 1},
        FailureCase{"PictureRefused", {Key("s"), CannedReply::Http(200, R"({"code":2})")},
                    "Upload cover picture failed", 2},
        FailureCase{"PictureCutShort", {Key("s"), CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{")},
                    "Upload cover picture failed", 2},
        FailureCase{"SoundReplyOverTheLimit",
                    {CannedReply::Raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"code\":0,\"key\":\"" +
                                      std::string(kHttpReplyLimit, 'k'))},
                    "Upload audio file failed", 1},
        FailureCase{"PictureTricklesPastTheDeadline",
                    {Key("s"), CannedReply::Trickle("HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n{", " ", 50)},
                    "Upload cover picture failed", 2},
        FailureCase{"AddRefused", {Key("s"), Key("p"), CannedReply::Http(200, R"({"code":1})")},
                    "Add audio data failed", 3},
        // The catalogue's status is not examined: only its reply counts.
        FailureCase{"AddNotJson", {Key("s"), Key("p"), CannedReply::Http(500, "<html>")}, "Add audio data failed", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A pair of file names of which one cannot be sent, with the message and the number of requests
// that still go out.
struct UnsendableCase {
    const char* name;
    const char* presetFile;   // chosen with Add effects
    const char* pictureFile;  // chosen with Add picture
    const char* message;
    std::size_t requests;  // sent before the submission stopped
};

class SubmitUnsendable : public UploadSubmit, public testing::WithParamInterface<UnsendableCase> {};

// A file name that would change the upload's form is refused by the upload
// client, and the submission reports that upload as failed.
TEST_P(SubmitUnsendable, ReportsTheUploadAsFailedAndSendsNothingOfIt)
{
    const UnsendableCase& c = GetParam();
    QueueUsualLists();
    // Both files really exist under these names, so the refusal comes from the name and not from a
    // file that cannot be opened.
    const std::string preset = WriteFile(c.presetFile, "JS");
    const std::string picture = WriteFile(c.pictureFile, "BM");
    Run(m_window, [&](CLoadingAndUpDownDlg& w) {
        SetText(IDC_UPLOAD_SOUND_NAME, "Bass");
        m_fileAnswers = {preset.c_str(), picture.c_str()};
        Click(IDC_UPLOAD_ADD_SOUND);
        Click(IDC_UPLOAD_ADD_PICTURE);
        SetText(IDC_UPLOAD_DESCRIPTION, "Deep bass");
        // Answers the sound upload when that one is sent, as in PictureQuote. In the preset cases
        // no upload is sent, and this reply stays unused.
        m_server.Queue(Key("s"));
        Click(IDC_UPLOAD_OK);
        EXPECT_TRUE(w.IsWindowVisible());
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{c.message});
    EXPECT_EQ(SubmissionRequests().size(), c.requests);
}

// The file name stands between quotes in a header line of the form: a quote inside it would end it
// early, and a line end would begin a new header line. A refused preset means 0 requests; a
// refused picture means 1, since the sound has already been sent.
INSTANTIATE_TEST_SUITE_P(
    Names, SubmitUnsendable,
    testing::Values(UnsendableCase{"PresetQuote", "my\"car.jssh", "cover.bmp", "Upload audio file failed", 0},
                    UnsendableCase{"PresetLineEnd", "my\r\ncar.jssh", "cover.bmp", "Upload audio file failed", 0},
                    UnsendableCase{"PresetBoundary", "-------------2389jhrwfjsjd9823.jssh", "cover.bmp",
                                   "Upload audio file failed", 0},
                    UnsendableCase{"PictureQuote", "car.jssh", "co\"ver.bmp", "Upload cover picture failed", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The key s1 from the first attempt is not reused, although that sound upload succeeded: the
// second OK starts from the beginning.
TEST_F(UploadSubmit, AfterAFailedPictureUploadTheNextOkUploadsBothFilesAgain)
{
    QueueUsualLists();
    const INT_PTR result = Run(m_window, [&](CLoadingAndUpDownDlg&) {
        FillAll();
        m_server.Queue(Key("s1"));
        // The picture's upload fails, which ends the first attempt before the catalogue request.
        m_server.Queue(CannedReply::Http(500, ""));
        Click(IDC_UPLOAD_OK);
        m_server.Queue(Key("s2"));
        m_server.Queue(Key("p2"));
        m_server.Queue(CannedReply::Http(200, R"({"code":0})"));
        Click(IDC_UPLOAD_OK);
        return IDCANCEL;
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_boxes, (Strings{"Upload cover picture failed", "Added sound data success"}));
    const auto requests = SubmissionRequests();
    // Two requests from the first attempt and three from the second; the last one must carry both
    // keys of the second.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_NE(requests[4].body.find("sound_path=s2&pic_path=p2"), std::string::npos);
}

// The motorcycle id resolved for one brand is never sent for another that has none.
TEST_F(UploadSubmit, ABrandWithoutMotorcyclesSendsMotorcycleZero)
{
    // A refused catalogue entry is what makes this test possible: the request with the ids has
    // been sent and recorded, yet the window stays open for another submission.
    const auto submitRefused = [&] {  // resolves the ids; the catalogue says no, the window stays
        m_server.Queue(Key("s"));
        m_server.Queue(Key("p"));
        m_server.Queue(CannedReply::Http(200, R"({"code":1})"));
        Click(IDC_UPLOAD_OK);
    };
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        FillAll();
        submitRefused();  // Honda with CB500
        // Must follow the first submission, whose three replies would otherwise come after this
        // one in the queue.
        m_server.Queue(ListReply(""));
        Choose(IDC_UPLOAD_BRAND, kUploadBrandTag, 1);  // Yamaha has none
        submitRefused();
        Click(IDC_UPLOAD_CANCEL);
        return IDCANCEL;
    });
    // A new opening whose first brand has none starts from 0 as well.
    QueueUsualLists();
    // Sends Honda's motorcycle 7 once more, so that the opening after this one has an old id it
    // must not send.
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        FillAll();
        submitRefused();
        Click(IDC_UPLOAD_CANCEL);
        return IDCANCEL;
    });
    QueueLists(R"({"brand_id":2,"brand_name":"Yamaha"})", "", R"({"model_id":3,"model_type":"RT6600"})",
               R"({"style_id":4,"style_name":"Rock"})");
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        FillAll();
        submitRefused();
        Click(IDC_UPLOAD_CANCEL);
        return IDCANCEL;
    });
    Strings sent;
    for (const RecordedRequest& request : m_server.Requests()) {
        if (request.path != "/tuner/sound/addSound")
            continue;
        // Cuts the field out of the form: the search finds the ampersand before it, at + 1 skips
        // that, and the next ampersand ends it. From "&motorcycle_id=7&model_id=3" this gives
        // "motorcycle_id=7".
        const std::size_t at = request.body.find("&motorcycle_id=");
        sent.push_back(request.body.substr(at + 1, request.body.find('&', at + 1) - at - 1));
    }
    // The first two come from the first opening, with Honda and then Yamaha; the other two come
    // from one opening each.
    EXPECT_EQ(sent, (Strings{"motorcycle_id=7", "motorcycle_id=0", "motorcycle_id=7", "motorcycle_id=0"}));
}

// Closing clears the lists but not the chosen picture. The second opening sets the name, path and
// description again and does not touch Add picture, yet the submission passes the picture check.
TEST_F(UploadSubmit, ThePictureChosenBeforeAClosingIsStillTheOneSent)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        FillAll();
        Click(IDC_UPLOAD_CANCEL);
        return IDCANCEL;
    });
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        SetText(IDC_UPLOAD_SOUND_NAME, "Bass");
        SetText(IDC_UPLOAD_SOUND_PATH, m_presetPath.c_str());
        SetText(IDC_UPLOAD_DESCRIPTION, "Deep bass");
        m_server.Queue(Key("s"));
        m_server.Queue(Key("p"));
        Click(IDC_UPLOAD_OK);
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{"Added sound data success"});
    const auto requests = m_server.Requests();
    // Two openings of four requests each and one submission of three make 11. The sound upload is
    // at index 8, the picture upload at 9 and the catalogue entry at 10.
    ASSERT_EQ(requests.size(), 2 * kListRequests + 3);
    EXPECT_NE(requests[2 * kListRequests + 1].body.find("filename=\"cover.JPG\""), std::string::npos);
}

// Three file dialogs open here: a cancelled one for the sound, then the sound and the picture from
// FillAll. What each was asked for is compared after the window has closed.
TEST_F(UploadSubmit, FileChoicesStartWhereTheyShouldAndACancelChangesNothing)
{
    QueueUsualLists();
    // Keeps the page's handle for the comparisons below, which run when the window is no longer
    // open.
    HWND page = nullptr;
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        page = m_page.m_hWnd;
        SetText(IDC_UPLOAD_SOUND_PATH, "/typed.jssh");
        Click(IDC_UPLOAD_ADD_SOUND);  // cancelled
        EXPECT_EQ(Text(IDC_UPLOAD_SOUND_PATH), "/typed.jssh");
        FillAll();
        EXPECT_EQ(Text(IDC_UPLOAD_SOUND_PATH), m_presetPath.c_str());
        return IDCANCEL;
    });
    ASSERT_EQ(m_fileRequests.size(), 3u);
    // Both sound dialogs start from the page's preset pattern; the path typed before the first one
    // does not change that.
    for (const std::size_t i : {0u, 1u}) {
        EXPECT_EQ(m_fileRequests[i].initialPath, m_presetFileName) << i;
        EXPECT_EQ(m_fileRequests[i].filter, "(*.jssh,*.jsah)|*.jssh;*.jsah|*.*|*.*||") << i;
        EXPECT_EQ(m_fileRequests[i].owner, page) << i;
    }
    EXPECT_EQ(m_fileRequests[2].filter, "(*.bmp *.jpg *jpeg)|*.bmp;*.jpg;*jpeg|*.*|*.*||");
    // The picture dialog is opened without an owner window, unlike the sound dialogs, which belong
    // to the page.
    EXPECT_EQ(m_fileRequests[2].owner, nullptr);
    EXPECT_TRUE(m_fileRequests[2].type & OFN_HIDEREADONLY);
}

// Return in the description has to act like OK. The page is left unfilled on purpose: the
// complaint about the empty name proves that the submission started, and no upload replies are
// needed.
TEST_F(UploadSubmit, EnterInAnEditSubmits)
{
    QueueUsualLists();
    Run(m_window, [&](CLoadingAndUpDownDlg&) {
        QTest::keyClick(m_page.GetDlgItem(IDC_UPLOAD_DESCRIPTION)->Host()->Widget(), Qt::Key_Return);
        return IDCANCEL;
    });
    EXPECT_EQ(m_boxes, Strings{"The sound name cannot be empty"});
}

}  // namespace
