#pragma once
// The transfer box: while a batch of records goes to or comes from the
// device it sits over the main window, blocks the window that started the
// batch and blinks its message; the first blink tick after the batch ends
// hides it.

#include "controls/FontStatic.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/Dialog.h"

constexpr UINT_PTR IDT_TRANSFER_BLINK = 8;
constexpr UINT kTransferBlinkMs = 200;

class CDisplayDlg : public CDialog {
public:
    explicit CDisplayDlg(CWnd* pOwner);

    // useProgramDlg 0: blocks the owner; else the program dialog, when one is open.
    UINT_PTR ShowTransfer(int useProgramDlg);
    // Hides the box and enables again the window it blocked.
    void HideTransfer();
    BOOL DestroyWindow() override;
    BOOL OnInitDialog() override;
    // The window the box blocks now, or null.
    CWnd* BlockedWindow() const { return CWnd::FromHandle(m_blocked); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // The user cannot close the box.
    afx_msg void OnClose() {}
    DECLARE_MESSAGE_MAP()

private:
    // Enables the blocked window again.
    void ReleaseBlocked();

    CFontStatic m_text;
    CBrush m_background;
    CString m_chinese;
    CString m_english;
    int m_blink = 0;
    int m_useProgramDlg = 0;
    // Kept by handle, so that the window disabled is the one enabled again
    // and a window gone meanwhile is not touched.
    HWND m_blocked = nullptr;
};
