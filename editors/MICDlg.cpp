/*
 * Completes the shared input page for the microphone by directing its record hooks to microphone 0
 * of the bound data. The one control it adds is the feedback list, and the overrides for set-up,
 * texts and loading run the base version first and then handle that list or its caption. Mic()
 * dereferences Data(), so the page must be bound before any of them touches the record.
 */
#include "editors/MICDlg.h"

#include "editors/ListChoice.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageTexts.h"
#include "link/BulkTransfers.h"
#include "model/KTV_Data.h"
#include "model/MIC_InData.h"
#include "controls/GraphViewFlags.h"
#include "model/SessionFlags.h"

namespace {

// The item index is the level stored in the record, so both languages must keep the same order:
// item 0 is off, item 3 is level 3.
constexpr const char* kFeedbackZh[] = {"关闭", "1级", "2级", "3级", "4级"};
constexpr const char* kFeedbackEn[] = {"OFF", "1 Level", "2 Level", "3 Level", "4 Level"};

}  // namespace

CMICDlg::CMICDlg() : CInputPage(IDD_MIC_PAGE, kMicPageIds) {}

// The device has one microphone record, whichever output the view shows.
CMIC_InData& CMICDlg::Mic() const { return *Data()->GetMic(0); }

CInputRecord* CMICDlg::Record() const { return &Mic(); }

void CMICDlg::SetLimitThreshold(int code) { Mic().SetLimitThreshold(code); }

void CMICDlg::ResendRecord()
{
    if (Sends())
        Sends()->ResetMicChannel(0);
}

void CMICDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MIC_FEEDBACK_LABEL, m_feedbackCaption);
    DDX_Control(pDX, IDC_MIC_FEEDBACK, m_feedback);
}

void CMICDlg::InitControls()
{
    CInputPage::InitControls();
    SetCaptionLook(m_feedbackCaption, kBlockCaptionColor);
}

CFontStatic* CMICDlg::Caption(int id)
{
    return id == IDC_MIC_FEEDBACK_LABEL ? &m_feedbackCaption : CInputPage::Caption(id);
}

bool CMICDlg::OnOwnChoice(int id)
{
    // Returning false tells the base that the id is still unclaimed.
    if (id != IDC_MIC_FEEDBACK)
        return false;
    // An empty selection is -1 and leaves the record alone, though the id still counts as handled.
    if (const int level = m_feedback.GetCurSel(); level >= 0)
        Mic().SetFeedback(level);
    return true;
}

void CMICDlg::SetLanguageTexts()
{
    CInputPage::SetLanguageTexts();
    m_feedbackCaption.SetText(g_langChinese ? "防啸叫" : "Feedback");
    RefillKeepingSelection(m_feedback, PickItems(kFeedbackZh, kFeedbackEn));
}

void CMICDlg::LoadChannel()
{
    CInputPage::LoadChannel();
    ShowChoice(m_feedback, Mic().GetFeedback());
}

void CMICDlg::ShowByMode()
{
    // In any other mode the controls keep the visibility they had.
    if (g_deviceMode != 1 && g_deviceMode != 2)
        return;
    const ValueRowIds& delay = Ids().values[IN_DELAY];
    ShowControls({delay.label, delay.edit, delay.spin, Ids().polarityButton}, g_deviceMode == 1);
}
