#include "controls/MsgBox.h"

#include "platform/ui/MessageBoxes.h"

const char* const kMsgBoxHostName = "{62BAB41D-B6BB-402C-89EF-5B86830DF68C}";

IMPLEMENT_DYNAMIC(CMsgBox, CWnd)

BEGIN_MESSAGE_MAP(CMsgBox, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CMsgBox::CMsgBox(CWnd* pParent)
{
    CreateHost(pParent);
}

void CMsgBox::CreateHost(CWnd* pParent)
{
    if (m_bCreated)
        return;
    // A child that is never shown, with no style bits of its own.
    Create(nullptr, kMsgBoxHostName, WS_CHILD, CRect(0, 0, 0, 0), pParent, kMsgBoxHostId);
    m_bCreated = 1;
}

int CMsgBox::ShowMessage(const CString& text)
{
    SetTimer(TIMER_MSGBOX_CLOSE, kMsgBoxCloseMs);
    m_bShowing = true;
    const int result = AfxMessageBox(text, MB_OK);
    m_bShowing = false;
    // A box the user closed early leaves no tick behind to close another one.
    KillTimer(TIMER_MSGBOX_CLOSE);
    return result;
}

void CMsgBox::OnTimer(UINT_PTR)
{
    // The box is closed directly, not by a key press that would go to
    // whatever window has the keyboard focus.
    if (m_bShowing)
        EndOpenMessageBox(IDOK);
    KillTimer(TIMER_MSGBOX_CLOSE);
    Default();
}
