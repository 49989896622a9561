#include "platform/ui/DataExchange.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/ui/ButtonMessages.h"
#include "platform/ui/ComboBoxMessages.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowHost.h"

namespace {

// Thrown by Fail; UpdateData catches it.
struct DataExchangeFailure {};

CString ControlText(HWND control)
{
    CWnd* window = CWnd::FromHandle(control);
    CString text;
    if (window)
        window->GetWindowText(text);
    return text.Trim();
}

void SetControlText(HWND control, const CString& text)
{
    if (CWnd* window = CWnd::FromHandle(control))
        window->SetWindowText(text);
}

// Reads a whole number in [low, high]; a bad one is refused with the user told.
long long ReadWhole(CDataExchange* pDX, HWND control, long long low, long long high, bool isUnsigned)
{
    const CString text = ControlText(control);
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    const bool ok = !text.IsEmpty() && end && *end == '\0' && errno == 0 && value >= low && value <= high &&
                    !(isUnsigned && text[0] == '-');
    if (!ok) {
        AfxMessageBox(isUnsigned ? "Please enter a positive integer." : "Please enter an integer.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    return value;
}

double ReadReal(CDataExchange* pDX, HWND control)
{
    const CString text = ControlText(control);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.IsEmpty() || !end || *end != '\0' || !std::isfinite(value)) {
        AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    return value;
}

template <class Number>
void ExchangeWhole(CDataExchange* pDX, int nIDC, Number& value, long long low, long long high, const char* format)
{
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<Number>(ReadWhole(pDX, control, low, high, low >= 0));
    else
        SetControlText(control, CString::Formatted(format, static_cast<long long>(value)));
}

template <class Real>
void ExchangeReal(CDataExchange* pDX, int nIDC, Real& value, int digits)
{
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<Real>(ReadReal(pDX, control));
    else
        SetControlText(control, CString::Formatted("%.*g", digits, static_cast<double>(value)));
}

bool IsRadioButton(const WindowHost& control)
{
    const DWORD type = control.style & BS_TYPEMASK;
    return QString::fromUtf8(control.ClassName()) == QLatin1String("Button") &&
           (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::FindControl(int nIDC)
{
    WindowHost* window = m_pDlgWnd ? HostFromHandle(m_pDlgWnd->m_hWnd) : nullptr;
    if (!window)
        return nullptr;
    if (!m_indexed) {
        // In creation order, so that an id's first control is the one kept.
        for (WindowHost* child : ChildHosts(*window))
            m_controls.emplace(child->id, child->Handle());
        m_indexed = true;
    }
    const auto found = m_controls.find(nIDC);
    if (found != m_controls.end() && IsWindow(found->second) && GetDlgCtrlID(found->second) == nIDC &&
        GetParent(found->second) == m_pDlgWnd->m_hWnd)
        return found->second;
    return GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    const HWND control = FindControl(nIDC);
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    const HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_hWndLastControl) {
        SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw DataExchangeFailure{};
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    if (const HWND control = pDX->PrepareCtrl(nIDC))
        rControl.SubclassWindow(control);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    CWnd* window = CWnd::FromHandle(control);
    if (!window)
        return;
    if (pDX->m_bSaveAndValidate)
        window->GetWindowText(value);
    else
        window->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeWhole(pDX, nIDC, value, INT_MIN, INT_MAX, "%lld"); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeWhole(pDX, nIDC, value, 0, UINT_MAX, "%lld"); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeWhole(pDX, nIDC, value, LONG_MIN, LONG_MAX, "%lld"); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeWhole(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, "%lld"); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeWhole(pDX, nIDC, value, 0, 255, "%lld"); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, 6); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, 15); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(SendMessage(control, BM_GETCHECK, 0, 0));
    else
        SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    WindowHost* first = HostFromHandle(pDX->PrepareCtrl(nIDC));
    if (!first)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (WindowHost* member : GroupOf(*first)) {
        if (!IsRadioButton(*member))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (SendMessage(member->Handle(), BM_GETCHECK, 0, 0))
                value = index;
        } else {
            SendMessage(member->Handle(), BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    CWnd* window = CWnd::FromHandle(control);
    if (!window)
        return;
    if (pDX->m_bSaveAndValidate) {
        window->GetWindowText(value);
        return;
    }
    // An item that starts with the text is selected; otherwise the text stands.
    if (SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) == CB_ERR)
        window->SetWindowText(value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl && pDX->m_bEditLastControl)
            SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (value.GetLength() > nChars) {
        AfxMessageBox(CString::Formatted("Enter no more than %d characters.", nChars), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

namespace {

template <class Number>
void CheckRange(CDataExchange* pDX, Number value, Number low, Number high, const char* format)
{
    if (!pDX->m_bSaveAndValidate || (value >= low && value <= high))
        return;
    AfxMessageBox(CString::Formatted(format, low, high), MB_ICONEXCLAMATION);
    pDX->Fail();
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Enter an integer between %d and %d.");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Enter an integer between %u and %u.");
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Enter a number between %g and %g.");
}
