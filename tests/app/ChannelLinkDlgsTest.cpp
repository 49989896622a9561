// The two channel-link dialogs: their texts by pair mode and language, and
// the reference a person's click on a radio and OK leave.

#include <functional>
#include <string>
#include <vector>

#include "app/ChannelLinkDlgs.h"
#include "res/ChannelLinkTemplates.h"
#include "tests/app/MainViewFixture.h"
#include "tests/support/PersonInput.h"

namespace {

using Texts = std::vector<std::string>;

// Opens the dialogs through a replaced modal answerer, so a test can inspect or click an open
// dialog from inside DoModal.
class ChannelLinkDlgs : public MainViewTest {
protected:
    void TearDown() override
    {
        // The language is a global that outlives the test, so a later test would otherwise start
        // in Chinese.
        g_langChinese = 0;
        MainViewTest::TearDown();
    }

    // Runs the dialog; work sees it open and gives the answer.
    static INT_PTR Run(CDialog& dialog, const std::function<ModalAnswer(CWnd&)>& work)
    {
        // Requests other than dialogs get OK, so a message box cannot block the run. The previous
        // answerer is kept to be put back.
        const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
            return request.kind == ModalKind::Dialog ? work(*request.dialog) : ModalAnswer::Button(IDOK);
        });
        const INT_PTR result = dialog.DoModal();
        // The answerer refers to work, which belongs to the caller, so it must not stay installed
        // after this call.
        SetModalAnswerer(previous);
        return result;
    }

    // The caption, then the texts of the controls, as the open dialog shows them.
    static Texts ShownTexts(CDialog& dialog, const std::vector<int>& ids)
    {
        Texts texts;
        // The texts are read inside the callback because the controls' windows exist only while
        // the dialog is open.
        Run(dialog, [&](CWnd& open) {
            texts.push_back(std::string(person::TextOf(open)));
            for (int id : ids)
                texts.push_back(std::string(person::TextOf(*open.GetDlgItem(id))));
            return ModalAnswer::Button(IDCANCEL);
        });
        return texts;
    }
};

}  // namespace

TEST_F(ChannelLinkDlgs, ThePairDialogAsksAboutItsPairInEachLanguage)
{
    struct Case {
        int chinese;
        int pairMode;
        Texts texts;  // caption, first, second, question, OK, Cancel
    };
    // The trailing space is part of the expected text, here and in several rows below: whole
    // strings are compared, so trimming one fails the test.
    const std::string question = "Which channel data should be applied? ";
    const Case cases[] = {
        {0, 0, {"Grouping of Front channel", "CH1.Front Left be applied?", "CH2.Front Right be applied? ", question,
                "OK", "Cancel"}},
        {0, 1, {"Grouping of Rear channel", "CH3.Rear Left be applied? ", "CH4.Rear Right be applied? ", question,
                "OK", "Cancel"}},
        {0, 2, {"Grouping of CH5 and CH6 channel", "CH5 be applied? ", "CH6 be applied? ", question, "OK", "Cancel"}},
        {1, 0, {"前声场联调", "以CH1前左为基准?", "以CH2前右为基准? ", "选择哪个通道为基准?", "确定", "取消"}},
        {1, 1, {"后声场联调", "以CH3后左为基准? ", "以CH4后右为基准? ", "选择哪个通道为基准?", "确定", "取消"}},
        {1, 2, {"超低联调", "以CH5超低为基准?", "以CH6超低为基准?", "选择哪个通道为基准?", "确定", "取消"}},
        // Another mode keeps the template's choices and caption.
        {0, 3, {"Link", "CH1.Front Left be applied?", "CH2.Front Right be applied? ", question, "OK", "Cancel"}},
        {1, 3, {"Link", "CH1.Front Left be applied?", "CH2.Front Right be applied? ", "选择哪个通道为基准?", "确定",
                "取消"}},
    };
    for (const Case& c : cases) {
        // Set before the dialog is constructed, so the language is in place for both the
        // constructor and the opening.
        g_langChinese = c.chinese;
        CCH_Link_Dlg dialog(c.pairMode);
        EXPECT_EQ(ShownTexts(dialog, {IDC_PAIR_LINK_FIRST, IDC_PAIR_LINK_SECOND, IDC_PAIR_LINK_QUESTION, IDOK, IDCANCEL}),
                  c.texts)
            << c.chinese << " mode " << c.pairMode;
    }
}

TEST_F(ChannelLinkDlgs, TheWholeCarDialogOffersCh1ToCh5InEachLanguage)
{
    // The order must match the text lists below, whose first entry is the caption. Six choices are
    // read although the last is hidden, since a hidden control keeps its text.
    const std::vector<int> ids = {2251, 2252, 2253, 2254, 2255, 2256, IDC_WHOLE_CAR_LINK_QUESTION, IDOK, IDCANCEL};
    const Texts english = {"Grouping of all channel", "CH1.Front Left  be applied?", "CH2.Front Right be applied?",
                           "CH3.Rear Left be applied?", "CH4.Rear Right be applied?", "CH5.Sub be applied?",
                           "CH6 be applied?", "Which channel data should be applied? ", "OK", "Cancel"};
    const Texts chinese = {"整车联调", "以CH1前左为基准?", "以CH2前右为基准?", "以CH3后左为基准?",
                           "以CH4后右为基准?", "以CH5超低为基准?", "以CH6超低为基准?", "选择哪个通道为基准?",
                           "确定", "取消"};
    for (int language : {0, 1}) {
        g_langChinese = language;
        CAll_Link_Dlg dialog;
        EXPECT_EQ(ShownTexts(dialog, ids), language ? chinese : english);
    }
    CAll_Link_Dlg dialog;
    Run(dialog, [](CWnd& open) {
        // Every choice but the last must be visible, so the expected value is false for
        // IDC_WHOLE_CAR_LINK_LAST alone.
        for (int id = IDC_WHOLE_CAR_LINK_FIRST; id <= IDC_WHOLE_CAR_LINK_LAST; ++id)
            EXPECT_EQ(open.GetDlgItem(id)->IsWindowVisible() != 0, id != IDC_WHOLE_CAR_LINK_LAST) << id;
        return ModalAnswer::Button(IDCANCEL);
    });
}

// A person clicks a choice, then OK or Cancel: OK leaves the chosen
// reference, the first choice is taken when nothing is clicked.
TEST_F(ChannelLinkDlgs, TheClickedChoiceIsTheReferenceThatOkLeaves)
{
    struct Case {
        bool wholeCar;
        int radio;  // 0: none clicked
        int button;
        int reference;
    };
    // The reference is the choice's index from zero: 2252 gives 1 and 2254 gives 3. The Cancel
    // rows show that Cancel does not undo the click, so only DoModal's result tells a confirmed
    // reference from a cancelled one.
    const Case cases[] = {
        {false, 0, IDOK, 0},
        {false, IDC_PAIR_LINK_SECOND, IDOK, 1},
        {false, IDC_PAIR_LINK_FIRST, IDOK, 0},
        {false, IDC_PAIR_LINK_SECOND, IDCANCEL, 1},
        {true, 0, IDOK, 0},
        {true, 2254, IDOK, 3},
        {true, 2255, IDOK, 4},
        {true, 2252, IDCANCEL, 1},
    };
    for (const Case& c : cases) {
        CCH_Link_Dlg pair(0);
        CAll_Link_Dlg wholeCar;
        // The cast gives both branches the common base type. Both are lvalues, so the reference
        // binds to the real dialog and nothing is sliced.
        CLinkChoiceDlg& dialog = c.wholeCar ? static_cast<CLinkChoiceDlg&>(wholeCar) : pair;
        const INT_PTR result = Run(dialog, [&](CWnd& open) {
            if (c.radio)
                person::ClickOn(*open.GetDlgItem(c.radio));
            person::ClickOn(*open.GetDlgItem(c.button));
            // This answer names no button, so the result checked below has to come from the click
            // on OK or Cancel.
            return ModalAnswer::Run();
        });
        EXPECT_EQ(result, c.button) << c.radio;
        EXPECT_EQ(dialog.GetReference(), c.reference) << c.radio;
    }
}
