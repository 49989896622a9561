/*
 * Fills a list control with the report and hands that list on to printing and export. OnInitDialog
 * sets the texts, then takes the row names, then calls FillList, which builds the columns, the
 * rows and the values in that order. Printing and ReadTable both read the cells back from the list
 * and not from the data, so they give what the window shows. Titles and button texts follow
 * g_langChinese at the time they are set.
 */
#include "presets/DataViewDlg.h"

#include <optional>

#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/PositionTable.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "presets/ListCtrlPrint.h"
#include "presets/ReportExport.h"
#include "presets/ReportRows.h"
#include "res/ReportDialogIds.h"

namespace {

constexpr int kColumnWidth = 100;
constexpr COLORREF kListBack = RGB(247, 247, 255);
constexpr COLORREF kListText = RGB(0, 0, 255);

struct TextPair {
    const char* chinese;
    const char* english;
};

// Entry 0 heads the column of names, so output n has its title at entry n + 1. Raising
// kReportOutputCount without adding titles still compiles and leaves null pointers at the end.
const TextPair kColumnTitles[kReportOutputCount + 1] = {
    {"参数", "Args"},          {"前左", "Front.Left"}, {"前右", "Front.Right"},
    {"后左", "Rear.Left"},     {"后右", "Rear.Right"}, {"超低", "Sub"},
};

const char* InLanguage(const TextPair& pair)
{
    return g_langChinese ? pair.chinese : pair.english;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataViewDlg, CDialog)
    ON_BN_CLICKED(IDC_REPORT_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_REPORT_EXPORT, OnExport)
    ON_COMMAND(IDC_REPORT_CLOSE, OnOK)
END_MESSAGE_MAP()

CDataViewDlg::CDataViewDlg(CKTV_Data* data, DelayFormatter formatDelay, CWnd* pParent)
    : CDialog(IDD_DATA_VIEW, pParent), m_data(data), m_formatDelay(std::move(formatDelay))
{
}

void CDataViewDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_LIST, m_list);
}

BOOL CDataViewDlg::OnInitDialog()
{
    // m_list has no control behind it until DoDataExchange has run as part of the base
    // initialisation, so this call stays ahead of every use of the list.
    CDialog::OnInitDialog();
    SetTexts();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetBkColor(kListBack);
    m_list.SetTextBkColor(kListBack);
    m_list.SetTextColor(kListText);
    // FillList makes one row per name, so the names must be there first.
    m_rowNames = ReportRowNames(g_langChinese != 0);
    FillList();
    return TRUE;
}

void CDataViewDlg::SetTexts()
{
    SetDlgItemText(IDC_REPORT_PRINT, InLanguage({"打印", "Print"}));
    SetDlgItemText(IDC_REPORT_EXPORT, InLanguage({"导出Excel", "Export Excel"}));
    SetWindowText(InLanguage({"参数值显示", "Report"}));
}

void CDataViewDlg::FillList()
{
    m_list.DeleteAllItems();
    // Deleting column 0 shifts the others down, so the loop ends when none is left. This lets
    // FillList run again on a filled list.
    while (m_list.DeleteColumn(0)) {
    }
    for (int column = 0; column <= kReportOutputCount; ++column)
        m_list.InsertColumn(column, InLanguage(kColumnTitles[column]), LVCFMT_CENTER, kColumnWidth);
    for (int row = 0; row < static_cast<int>(m_rowNames.size()); ++row)
        m_list.InsertItem(row, m_rowNames[row]);
    // Without data the list still shows its titles and row names, with empty value cells.
    if (!m_data)
        return;
    for (int output = 0; output < kReportOutputCount; ++output) {
        const CKTV_OutData* record = m_data->GetOutput(output);
        if (!record)
            continue;
        // Values and names are matched by index alone, so ReportColumn and ReportRowNames must
        // keep the same order of parameters.
        const std::vector<CString> values = ReportColumn(*record, DelayText(output));
        // The second bound keeps surplus values from addressing rows that do not exist. Output 0
        // goes to column 1, because column 0 holds the names.
        for (int row = 0; row < static_cast<int>(values.size()) && row < m_list.GetItemCount(); ++row)
            m_list.SetItemText(row, output + 1, values[row]);
    }
}

CString CDataViewDlg::DelayText(int output) const
{
    // The position byte comes from files and the device: an unknown position has no delay.
    const auto delay = WithPositionTable([output](PositionDelays& table) -> std::optional<int> {
        if (table.listenPosition >= kListenPositionCount)
            return std::nullopt;
        // The delay is copied out as a plain int, so nothing refers to the table once the callback
        // has returned.
        return table.memories[table.listenPosition].delays[output];
    });
    // Calling an empty std::function would throw, so a missing formatter gives an empty cell just
    // as a missing delay does.
    if (!m_formatDelay || !delay)
        return CString();
    return m_formatDelay(*delay);
}

BOOL CDataViewDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The columns keep their widths.
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    // The header may send either the ANSI or the wide form. TRUE in *pResult refuses the drag, and
    // the returned TRUE marks the message as handled.
    if (code == HDN_BEGINTRACKA || code == HDN_BEGINTRACKW) {
        *pResult = TRUE;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CDataViewDlg::OnPrint()
{
    // The job keeps only a pointer to the list and reads the cells while it draws, so the list
    // must stay unchanged until Print returns.
    CListCtrlPrint job;
    job.m_pList = &m_list;
    job.m_strHeader = "This is the report of the file\r\nMultiline!\r\n";
    job.m_strFooter = "Just a huar for the footers\r\neventually multiline too ..";
    job.m_strPageFormat = "Page %d of %d";
    job.Print();
}

ReportTable CDataViewDlg::ReadTable() const
{
    ReportTable table;
    for (const TextPair& title : kColumnTitles)
        table.columns.push_back(InLanguage(title));
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        // The reference to the new row is used only before the next emplace_back, which may move
        // the rows. Each row gets exactly as many cells as there are titles.
        std::vector<CString>& cells = table.rows.emplace_back();
        for (int column = 0; column < static_cast<int>(table.columns.size()); ++column)
            cells.push_back(m_list.GetItemText(row, column));
    }
    return table;
}
