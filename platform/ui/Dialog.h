#pragma once
// CDialog: a window built from a dialog template, modal (DoModal runs a
// nested loop and returns the EndDialog result) or modeless (Create).
// OnInitDialog runs once the controls exist; its base writes the members into
// the controls (UpdateData(FALSE)) and, returning TRUE, the first tab stop
// gets the focus. The dialog's PreTranslateMessage gives its keys to the
// dialog manager: a derived dialog that handles a key itself and does not
// call the base keeps the key from it.

#include "platform/ui/DataExchange.h"
#include "platform/ui/Wnd.h"
#include "res/DialogTemplate.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    // The template by id (res/), or given directly.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    // Modeless: the window of the template (visible when the template says so).
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* pParentWnd = nullptr);

    // Modal: builds, shows and runs the dialog, disabling its owner meanwhile;
    // -1 when it cannot be built.
    virtual INT_PTR DoModal();
    // Ends a modal run with the result (a modeless dialog is hidden).
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // OK reads the controls into the members and, when that works, ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    DWORD GetDefID() const;
    void SetDefID(UINT nID);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void MapDialogRect(LPRECT lpRect) const;

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(CWnd* parent);
    const DialogTemplate* m_template = nullptr;
};
