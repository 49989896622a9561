#pragma once
// Data exchange between a window's controls and its members: DoDataExchange
// lists the pairs, UpdateData(FALSE) writes the members into the controls,
// UpdateData(TRUE) reads them back. DDX_Control attaches a member object to
// the template's control (subclassing it), so that the member's message map
// sees the control's messages first.

#include <unordered_map>

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with the id (remembered for Fail); null when there is none.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the last control the focus and ends the exchange as failed.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

private:
    HWND FindControl(int nIDC);
    // The window's children by id, taken at the exchange's first control: an
    // exchange binds hundreds of controls, and each search by id walks every
    // child. A control that has gone or changed its id since is searched.
    std::unordered_map<int, HWND> m_controls;
    bool m_indexed = false;
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// A check box: 0, 1 or 2 (indeterminate).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio button of the group that starts at nIDC
// (template order, up to the next WS_GROUP); -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// A combo box's selection by index (-1: none) or by text.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);

// Limits the edit while writing; refuses a longer value while reading.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
