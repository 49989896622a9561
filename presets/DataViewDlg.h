#pragma once
// The parameter report: every equaliser, crossover, channel and limiter
// value of outputs 1 to 5 in a list, one row per parameter and one column
// per output, with printing and export as a spreadsheet file.

#include <functional>

#include "platform/ui/Dialog.h"
#include "presets/ReportListCtrl.h"

class CKTV_Data;
struct ReportTable;

// The text of a delay in samples, in the unit the main view shows.
using DelayFormatter = std::function<CString(int samples)>;

class CDataViewDlg : public CDialog {
public:
    CDataViewDlg(CKTV_Data* data, DelayFormatter formatDelay, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void FillList();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CReportListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrint();
    afx_msg void OnExport();
    // Writes the list as a new spreadsheet file with one sheet of that name.
    void ExportList(const CString& sheet);
    // The first installed spreadsheet driver, or else the layer's own.
    CString FindExcelDriver();
    // The file to write, with its folders made; false when the user cancels.
    bool ChooseExportFile(CString& path);
    DECLARE_MESSAGE_MAP()

private:
    void SetTexts();
    CString DelayText(int output) const;
    ReportTable ReadTable() const;

    CKTV_Data* m_data;
    DelayFormatter m_formatDelay;
    std::vector<CString> m_rowNames;
};
