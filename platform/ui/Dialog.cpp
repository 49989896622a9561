#include "platform/ui/Dialog.h"

#include <cstring>

#include <QEventLoop>
#include <QWidget>

#include "platform/ui/DialogBuilder.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/OwnerReturn.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_template(FindDialogTemplate(nIDTemplate))
{
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_template(&dialogTemplate)
{
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return CreateIndirect(FindDialogTemplate(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* pParentWnd)
{
    if (!dialogTemplate)
        return FALSE;
    m_template = dialogTemplate;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    if (!CreateFromTemplate(m_pParentWnd))
        return FALSE;
    if (m_template->style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::CreateFromTemplate(CWnd* parent)
{
    if (!m_template || !BuildDialogWindow(*this, *m_template, parent))
        return FALSE;
    SendMessage(WM_INITDIALOG, 0, 0);
    return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal()
{
    if (!m_template)
        return -1;
    const HWND ownerHandle = ModalOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    CWnd* owner = FromHandle(ownerHandle);
    const OwnerReturn ownerReturn(ownerHandle);
    const bool ownerWasEnabled = ownerHandle && ::IsWindowEnabled(ownerHandle);
    if (ownerWasEnabled)
        ::EnableWindow(ownerHandle, FALSE);
    if (!BuildDialogWindow(*this, *m_template, owner)) {
        if (ownerWasEnabled)
            ::EnableWindow(ownerHandle, TRUE);
        return -1;
    }
    DialogWindow* window = DialogWindow::FromHandle(m_hWnd);
    // Modal to the window manager too, which then passes a click on the owner to the dialog.
    window->setWindowModality(Qt::WindowModal);
    window->ended = false;
    window->result = -1;
    SendMessage(WM_INITDIALOG, 0, 0);
    const HWND self = m_hWnd;
    if (IsWindow(self) && !window->ended) {
        ShowWindow(SW_SHOW);
        ModalRequest request;
        request.kind = ModalKind::Dialog;
        request.owner = ownerHandle;
        request.dialog = this;
        const ModalAnswer answer = RunModal(request, [&] {
            QEventLoop loop;
            window->modalLoop = &loop;
            if (!window->ended)
                loop.exec(QEventLoop::DialogExec);
            return ModalAnswer::Button(window->result);
        });
        if (IsWindow(self) && !window->ended)
            EndDialog(answer.result);
    }
    const int result = IsWindow(self) ? window->result : -1;
    // The owner comes back before the dialog goes, so that it is activated again.
    if (ownerWasEnabled)
        ::EnableWindow(ownerHandle, TRUE);
    ownerReturn.GiveBack();
    if (IsWindow(self))
        DestroyWindow();
    return result;
}

void CDialog::EndDialog(int nResult)
{
    DialogWindow* window = DialogWindow::FromHandle(m_hWnd);
    if (!window)
        return;
    window->result = nResult;
    window->ended = true;
    window->Widget()->hide();
    if (window->modalLoop)
        window->modalLoop->exit();
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    RECT before{};
    GetWindowRect(&before);
    const BOOL focusFirst = OnInitDialog();
    if (!m_hWnd)
        return TRUE;
    // A pop-up that its own set-up left where the template put it opens
    // centred over its owner, as the class library does.
    RECT after{};
    GetWindowRect(&after);
    if (!(GetStyle() & WS_CHILD) && std::memcmp(&before, &after, sizeof before) == 0)
        CenterWindow();
    if (focusFirst)
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            GotoDlgCtrl(first);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    return PreTranslateInput(pMsg);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(SendMessage(DM_GETDEFID, 0, 0));
}

void CDialog::SetDefID(UINT nID)
{
    SendMessage(DM_SETDEFID, nID, 0);
}

void CDialog::NextDlgCtrl() const
{
    if (CWnd* next = GetNextDlgTabItem(GetFocus(), FALSE))
        const_cast<CDialog*>(this)->GotoDlgCtrl(next);
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* previous = GetNextDlgTabItem(GetFocus(), TRUE))
        const_cast<CDialog*>(this)->GotoDlgCtrl(previous);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl)
        return;
    pWndCtrl->SetFocus();
    if (pWndCtrl->SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}
