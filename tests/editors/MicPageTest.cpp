// The microphone page's own controls: the anti-feedback level and the
// layout mode's delay and polarity button.

#include "model/MIC_InData.h"
#include "tests/editors/InputPageFixture.h"

namespace {

using MicPageTest = InputPageTest<CMICDlg>;

TEST_F(MicPageTest, TheFeedbackListSetsTheLevelInBothLanguages)
{
    CMIC_InData& mic = *data->GetMic(0);
    // Level 2 comes last because the selection it leaves is read again below, where it must appear
    // as "2级".
    for (int level : {4, 0, 2}) {
        harness->Choose(IDC_MIC_FEEDBACK, level);
        EXPECT_EQ(mic.GetFeedback(), level);
    }
    g_langChinese = 1;
    P().SetLanguageTexts();
    CString item;
    P().FeedbackList().GetLBText(P().FeedbackList().GetCurSel(), item);
    EXPECT_EQ(item, CString("2级"));
    EXPECT_EQ(harness->TextOf(IDC_MIC_FEEDBACK_LABEL), CString("防啸叫"));
    // A stored level past the list's end selects the last item: 9 shows as 4.
    mic.SetFeedback(9);
    P().LoadChannel();
    EXPECT_EQ(P().FeedbackList().GetCurSel(), 4);
}

TEST_F(MicPageTest, TheDelayAndThePolarityButtonFollowTheLayoutMode)
{
    const ValueRowIds& delay = Ids().values[IN_DELAY];
    const int followers[] = {delay.label, delay.edit, delay.spin, Ids().polarityButton};
    struct Case {
        int mode;
        bool shown;
    };
    // Another mode leaves the layout as it was.
    for (const Case& c : {Case{2, false}, Case{0, false}, Case{1, true}, Case{3, true}}) {
        // The order of the modes matters: 2 and 0 hide the four controls, 1 shows them, and 3 must
        // keep them shown because it follows 1. After mode 0 the same 3 would leave them hidden.
        g_deviceMode = c.mode;
        P().LoadChannel();
        for (int id : followers)
            EXPECT_EQ(harness->Visible(id), c.shown) << "mode " << c.mode << " id " << id;
    }
}

}  // namespace
