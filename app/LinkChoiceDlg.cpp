/*
 * Runs a radio-group dialog whose derived classes supply the template, the first radio and the
 * question's id. Each click goes through OnChoice to UpdateData, which calls DoDataExchange and so
 * stores the chosen radio's index in m_reference.
 */
#include "app/LinkChoiceDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/WndMessageMap.h"
#include "res/ChannelLinkTemplates.h"

// The range holds the choices of both dialogs: 2251..2256 and 2258, 2259.
BEGIN_MESSAGE_MAP(CLinkChoiceDlg, CDialog)
    ON_COMMAND_RANGE(IDC_WHOLE_CAR_LINK_FIRST, IDC_PAIR_LINK_FIRST, OnChoice)
END_MESSAGE_MAP()

CLinkChoiceDlg::CLinkChoiceDlg(UINT templateId, int firstRadio, int questionId)
    : CDialog(templateId, nullptr), m_firstRadio(firstRadio), m_questionId(questionId)
{
}

void CLinkChoiceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // A new object has m_reference 0, so the first radio starts selected.
    DDX_Radio(pDX, m_firstRadio, m_reference);
}

void CLinkChoiceDlg::SetChineseCommonTexts()
{
    SetDlgItemText(m_questionId, "选择哪个通道为基准?");
    SetDlgItemText(IDOK, "确定");
    SetDlgItemText(IDCANCEL, "取消");
}

void CLinkChoiceDlg::OnChoice(UINT) { UpdateData(TRUE); }
