#include "editors/TabDlg.h"

#include "platform/ui/TabMessages.h"

namespace {

// The words keep a blank on either side on their tabs.
constexpr const char* kTabTexts[CTabDlg::PAGE_COUNT] = {" MIC ", " Music ", " Effect ", " Output "};

}  // namespace

BEGIN_MESSAGE_MAP(CTabDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TAB_HOST_TABS, OnSelChange)
END_MESSAGE_MAP()

CTabDlg::CTabDlg() : CDialog(IDD_TAB_HOST) {}

BOOL CTabDlg::Create(CWnd* parent) { return CDialog::Create(IDD_TAB_HOST, parent); }

void CTabDlg::SetReferences(const EditorPageSends& sends, CKTV_Data* data, CFStatic* graph)
{
    m_data = data;
    m_mic.SetReferences(sends.blocks, data, graph);
    m_music.SetReferences(sends.blocks, data, graph);
    m_music.SetSystemSends(sends.system);
    m_effect.SetReferences(sends.blocks, data, graph);
    m_output.SetReferences(sends.outputs, data, graph);
}

void CTabDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB_HOST_TABS, m_tab);
}

BOOL CTabDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, 10, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    for (int k = 0; k < PAGE_COUNT; ++k)
        m_tab.InsertItem(k, kTabTexts[k]);
    const CRect area = PageRect();
    m_mic.Create(&m_tab, area);
    m_music.Create(&m_tab, area);
    m_effect.Create(&m_tab, area);
    m_output.CreatePage(&m_tab, area);
    m_tab.SetCurSel(PAGE_MIC);
    ShowPage(PAGE_MIC);
    return TRUE;
}

CRect CTabDlg::PageRect() const
{
    CRect area;
    m_tab.GetClientRect(&area);
    area.top += 25;
    area.bottom -= 5;
    area.left += 5;
    area.right -= 5;
    return area;
}

CWnd& CTabDlg::PageWindow(int index)
{
    CWnd* const pages[PAGE_COUNT] = {&m_mic, &m_music, &m_effect, &m_output};
    return *pages[index];
}

void CTabDlg::ShowPage(int index)
{
    if (index < 0 || index >= PAGE_COUNT)
        return;
    for (int k = 0; k < PAGE_COUNT; ++k)
        if (k != index)
            ShowOne(k, false);
    ShowOne(index, true);
}

// The output page shows what it was last given: the host loads it first.
void CTabDlg::ShowOne(int index, bool show)
{
    const int how = show ? SW_SHOW : SW_HIDE;
    switch (index) {
    case PAGE_MIC: m_mic.ShowPage(how); break;
    case PAGE_MUSIC: m_music.ShowPage(how); break;
    case PAGE_EFFECT: m_effect.ShowPage(how); break;
    default:
        if (show && m_data) {
            m_output.LoadChannel();
            m_output.SetLanguageTexts();
        }
        m_output.ShowPage(how);
        break;
    }
}

void CTabDlg::OnSelChange(NMHDR*, LRESULT* pResult)
{
    ShowPage(m_tab.GetCurSel());
    *pResult = 0;
}
