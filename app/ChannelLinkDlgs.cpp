/*
 * Puts the texts of the current language on the two link questions. The choosing is left to
 * CLinkChoiceDlg, which gets the ids of each template's first choice and question. The pair dialog
 * takes its choices and caption from a table in both languages, while the whole-car dialog
 * replaces the template's texts only in Chinese.
 */
#include "app/ChannelLinkDlgs.h"

#include <array>

#include "model/LanguageText.h"
#include "res/ChannelLinkTemplates.h"

namespace {

struct PairTexts {
    LanguageText first;
    LanguageText second;
    LanguageText caption;
};

// Some texts end in a blank, as they always have.
const std::array<PairTexts, 3> kPairTexts = {{
    {{"以CH1前左为基准?", "CH1.Front Left be applied?"},
     {"以CH2前右为基准? ", "CH2.Front Right be applied? "},
     {"前声场联调", "Grouping of Front channel"}},
    {{"以CH3后左为基准? ", "CH3.Rear Left be applied? "},
     {"以CH4后右为基准? ", "CH4.Rear Right be applied? "},
     {"后声场联调", "Grouping of Rear channel"}},
    {{"以CH5超低为基准?", "CH5 be applied? "},
     {"以CH6超低为基准?", "CH6 be applied? "},
     {"超低联调", "Grouping of CH5 and CH6 channel"}},
}};

// Entry i belongs to control IDC_WHOLE_CAR_LINK_FIRST + i, so the order must follow the ids.
const char* const kWholeCarChoicesZh[] = {"以CH1前左为基准?", "以CH2前右为基准?", "以CH3后左为基准?",
                                          "以CH4后右为基准?", "以CH5超低为基准?", "以CH6超低为基准?"};

}  // namespace

CCH_Link_Dlg::CCH_Link_Dlg(int pairMode)
    : CLinkChoiceDlg(IDD_PAIR_LINK, IDC_PAIR_LINK_FIRST, IDC_PAIR_LINK_QUESTION), m_pairMode(pairMode)
{
}

BOOL CCH_Link_Dlg::OnInitDialog()
{
    CLinkChoiceDlg::OnInitDialog();
    if (g_langChinese)
        SetChineseCommonTexts();
    // Mode 1 picks the CH3 and CH4 texts. A mode outside 0 to 2 keeps the template's own choices
    // and caption.
    if (m_pairMode >= 0 && m_pairMode < static_cast<int>(kPairTexts.size())) {
        const PairTexts& texts = kPairTexts[static_cast<size_t>(m_pairMode)];
        SetDlgItemText(IDC_PAIR_LINK_FIRST, texts.first.Pick());
        SetDlgItemText(IDC_PAIR_LINK_SECOND, texts.second.Pick());
        SetWindowText(texts.caption.Pick());
    }
    return TRUE;
}

CAll_Link_Dlg::CAll_Link_Dlg()
    : CLinkChoiceDlg(IDD_WHOLE_CAR_LINK, IDC_WHOLE_CAR_LINK_FIRST, IDC_WHOLE_CAR_LINK_QUESTION)
{
}

BOOL CAll_Link_Dlg::OnInitDialog()
{
    CLinkChoiceDlg::OnInitDialog();
    if (!g_langChinese)
        return TRUE;
    SetChineseCommonTexts();
    // The loop is bounded by the ids, not by the array: a further choice in the template needs a
    // further text.
    for (int i = 0; i <= IDC_WHOLE_CAR_LINK_LAST - IDC_WHOLE_CAR_LINK_FIRST; ++i)
        SetDlgItemText(IDC_WHOLE_CAR_LINK_FIRST + i, kWholeCarChoicesZh[i]);
    SetWindowText("整车联调");
    return TRUE;
}
