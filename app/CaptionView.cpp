#include "app/CaptionView.h"

#include "app/MainFrame.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "res/ShellTemplates.h"
#include "res/SkinLooks.h"

IMPLEMENT_DYNCREATE(CCaptionView, CFormView)

BEGIN_MESSAGE_MAP(CCaptionView, CFormView)
    ON_BN_CLICKED(IDC_START_MODE1, OnMode1)
    ON_BN_CLICKED(IDC_START_MODE2, OnMode2)
END_MESSAGE_MAP()

namespace {

void PostToMainWindow(UINT command)
{
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, command, 0);
}

// Stretched over the button, whatever the font makes of its dialog units; the
// focus rectangle shows which mode Enter chooses.
void SetModeFaces(CxSkinButton& button, UINT mode)
{
    constexpr short kFocusMargin = 4;
    button.SetSkin(IDB_START_MODE_FACES + mode, IDB_START_MODE_LIT_FACES + mode, IDB_START_MODE_LIT_FACES + mode, 0,
                   0, 0, SKIN_DRAW_STRETCH, 0, kFocusMargin);
}

}  // namespace

CCaptionView::CCaptionView() : CFormView(IDD_CAPTION_VIEW) {}

void CCaptionView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_START_MODE2, m_mode2Button);
    DDX_Control(pDX, IDC_START_MODE1, m_mode1Button);
}

void CCaptionView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    m_picture.LoadBitmap(IDB_START_SCREEN);
    SetModeFaces(m_mode1Button, 0);
    SetModeFaces(m_mode2Button, 1);
}

void CCaptionView::OnDraw(CDC* pDC)
{
    BITMAP size{};
    if (!m_picture.GetSafeHandle() || !m_picture.GetBitmap(&size))
        return;
    // The frame is larger than the form the picture covers: the rest takes the
    // picture's own backdrop colour rather than the system grey.
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, skin::kSurface);
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* old = source.SelectObject(&m_picture);
    pDC->BitBlt(0, 0, size.bmWidth, size.bmHeight, &source, 0, 0, SRCCOPY);
    source.SelectObject(old);
}

void CCaptionView::OnMode1() { PostToMainWindow(ID_START_MODE1); }

void CCaptionView::OnMode2() { PostToMainWindow(ID_START_MODE2); }
