// CWnd: window text, and the text and check state of dialog items.

#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/ui/ButtonMessages.h"
#include "platform/ui/HandleCalls.h"
#include "platform/ui/WindowHost.h"

namespace {

// Copies as much as fits, keeps one place for the terminator and returns the length without it.
// With a size of 5, "Hello" becomes "Hell" and the result is 4. A null buffer or a size below 1
// writes nothing.
int CopyText(const CString& text, LPTSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    const int length = std::min(text.GetLength(), size - 1);
    std::memcpy(buffer, text.c_str(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

}  // namespace

// Goes through WM_SETTEXT, so the window can react to the change, whereas GetWindowText reads the
// host directly and sends no message. Null counts as empty text.
void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const
{
    WindowHost* host = Host();
    rString = host ? host->Text() : CString();
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    CString text;
    GetWindowText(text);
    return CopyText(text, lpszStringBuf, nMaxCount);
}

int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing item gives empty text and 0 rather than the caller's old string.
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CString text;
    GetDlgItemText(nID, text);
    return CopyText(text, lpStr, nMaxCount);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    // The same bits print differently: 0xFFFFFFFF is "-1" when signed and "4294967295" otherwise.
    SetDlgItemText(nID, bSigned ? CString::Formatted("%d", static_cast<int>(nValue)) : CString::Formatted("%u", nValue));
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    char* end = nullptr;
    const long long value = bSigned ? std::strtoll(text.c_str(), &end, 10)
                                    : static_cast<long long>(std::strtoull(text.c_str(), &end, 10));
    // The whole trimmed text must be a number: " 42 " gives 42, while "12a" stops at the "a" and
    // fails. The minus check is needed because strtoull accepts "-1" and wraps it to a huge value.
    const bool ok = !text.IsEmpty() && end && *end == '\0' && (bSigned || text[0] != '-');
    if (lpTrans)
        *lpTrans = ok ? TRUE : FALSE;
    // Failure returns 0, which is also a valid number; only lpTrans tells them apart.
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CWnd* item = GetDlgItem(nIDButton))
        item->SendMessage(BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* item = GetDlgItem(nIDButton);
    return item ? static_cast<UINT>(item->SendMessage(BM_GETCHECK, 0, 0)) : 0;
}

// Sets the whole id range, both ends included, so the ids of a group must be consecutive. Ids
// without an item are skipped, and an nIDCheckButton outside the range clears the group.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    }
    // No button is checked, so 0 should not be used as the id of a radio button.
    return 0;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    return FromWindow(hWnd, 0, [&](CWnd& window) { return window.GetWindowText(lpString, nMaxCount); });
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    return WithWindow(hWnd, [&](CWnd& window) { window.SetWindowText(lpString); });
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    WindowHost* host = HostFromHandle(hWnd);
    return host ? CopyText(host->ClassName(), lpClassName, nMaxCount) : 0;
}
