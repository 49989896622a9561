#include "cloud/LoadingAndUpDownDlg.h"

#include "cloud/CloudLoginState.h"
#include "cloud/PaintBitmap.h"
#include "model/DrawingResources.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/CloudDialogIds.h"

namespace {

constexpr DWORD kAllTabLooks =
    TABLOOK_FLAT | TABLOOK_COLOR | TABLOOK_SELECTION | TABLOOK_GRADIENT | TABLOOK_BACKTABS;
constexpr int kDrawEverything = 2;

bool IsClipboardKey(const MSG* msg)
{
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    return control && (msg->wParam == 'C' || msg->wParam == 'X' || msg->wParam == 'V');
}

}  // namespace

BEGIN_MESSAGE_MAP(CLoadingAndUpDownDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_CLOUD_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

CLoadingAndUpDownDlg::CLoadingAndUpDownDlg(CString& firmwareFolder, CloudUploadPage* uploadPage)
    : CDialog(IDD_CLOUD_WINDOW), m_loginPage(firmwareFolder), m_uploadPage(uploadPage)
{
}

CLoadingAndUpDownDlg::~CLoadingAndUpDownDlg() = default;

INT_PTR CLoadingAndUpDownDlg::RunModal(CWnd* parent)
{
    m_pParentWnd = parent;
    return DoModal();
}

void CLoadingAndUpDownDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOUD_CONTAINER, m_container);
    DDX_Control(pDX, IDC_CLOUD_CLOSE, m_closeButton);
}

BOOL CLoadingAndUpDownDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_container.SetBkColor(g_dialogBrush.color);
    m_container.SetDrawLevel(kDrawEverything);
    CEnTabCtrl::SetLookFlags(TRUE, kAllTabLooks);
    m_container.Invalidate();
    m_closeButton.SetBitmaps(IDB_CLOUD_CLOSE, IDB_CLOUD_CLOSE, IDB_CLOUD_CLOSE, IDB_CLOUD_CLOSE, IDB_CLOUD_CLOSE,
                             IDB_CLOUD_CLOSE);

    m_loginPage.SetCloudWindow(this);
    m_loginPage.Create(IDD_CLOUD_LOGIN, &m_container);
    FitToContainer(m_loginPage);
    if (m_uploadPage && m_uploadPage->CreatePage(&m_container, this))
        FitToContainer(m_uploadPage->Page());

    if (g_cloudLoggedIn == 1 && m_uploadPage) {
        m_uploadPage->Page().ShowWindow(SW_SHOW);
        m_uploadPage->FocusSoundName();
    } else {
        m_loginPage.ShowWindow(SW_SHOW);
        m_loginPage.FocusUser();
    }
    return FALSE;  // the focus is set
}

void CLoadingAndUpDownDlg::FitToContainer(CWnd& page)
{
    // The container reaches a little past the window's foot: a page takes
    // only the part of it that shows.
    CRect client;
    m_container.GetClientRect(&client);
    CRect shown;
    GetClientRect(&shown);
    MapWindowPoints(&m_container, &shown);
    client.IntersectRect(client, shown);
    page.MoveWindow(&client);
    page.ShowWindow(SW_HIDE);
}

void CLoadingAndUpDownDlg::OnPaint() { PaintBitmapAtOrigin(*this, IDB_CLOUD_BACKDROP); }

BOOL CLoadingAndUpDownDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        SetFocus();
        return TRUE;
    }
    // Copy, cut and paste go straight to the edit that has the focus.
    if (pMsg->message == WM_KEYDOWN && IsClipboardKey(pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CLoadingAndUpDownDlg::OnLoggedIn()
{
    if (!m_uploadPage) {
        EndDialog(IDOK);
        return;
    }
    m_uploadPage->ClearLists();
    m_uploadPage->QueryLists();
    m_uploadPage->FillLists();
    m_loginPage.ShowWindow(SW_HIDE);
    m_uploadPage->Page().ShowWindow(SW_SHOW);
    m_uploadPage->FocusSoundName();
}

void CLoadingAndUpDownDlg::OnCloseButton()
{
    if (m_uploadPage)
        m_uploadPage->ClearLists();
    EndDialog(IDOK);
}
