#include "cloud/UpDownDataDlg.h"

#include "cloud/CloudFont.h"
#include "cloud/CloudLanguage.h"
#include "cloud/CloudServer.h"
#include "cloud/PaintBitmap.h"
#include "model/SessionFlags.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/CloudDialogIds.h"

namespace {

constexpr int kMaxNameChars = 100;
constexpr int kMaxPriceChars = 11;

}  // namespace

BEGIN_MESSAGE_MAP(CUpDownDataDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_UPLOAD_OK, OnSubmit)
    ON_BN_CLICKED(IDC_UPLOAD_CANCEL, OnCancelButton)
    ON_BN_CLICKED(IDC_UPLOAD_ADD_SOUND, OnBrowseSoundFile)
    ON_BN_CLICKED(IDC_UPLOAD_ADD_PICTURE, OnBrowsePicture)
    ON_MESSAGE(WM_COMBOBTN_SELECT, OnListSelected)
    ON_MESSAGE(WM_CLOUD_BRAND_CHANGED, OnBrandChanged)
END_MESSAGE_MAP()

CUpDownDataDlg::CUpDownDataDlg(const CString& presetFileName)
    : CDialog(IDD_CLOUD_UPLOAD), m_session(kCloudAgent), m_presetFileName(presetFileName)
{
}

CUpDownDataDlg::~CUpDownDataDlg() = default;

BOOL CUpDownDataDlg::CreatePage(CWnd* container, CLoadingAndUpDownDlg* window)
{
    m_window = window;
    return Create(IDD_CLOUD_UPLOAD, container);
}

void CUpDownDataDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UPLOAD_SOUND_NAME, m_soundNameEdit);
    DDX_Control(pDX, IDC_UPLOAD_BRAND, m_brandButton);
    DDX_Control(pDX, IDC_UPLOAD_MOTORCYCLE, m_motorcycleButton);
    DDX_Control(pDX, IDC_UPLOAD_MODEL, m_modelButton);
    DDX_Control(pDX, IDC_UPLOAD_STYLE, m_styleButton);
    DDX_Control(pDX, IDC_UPLOAD_CHARGE, m_chargeButton);
    DDX_Control(pDX, IDC_UPLOAD_PRICE, m_priceEdit);
    DDX_Control(pDX, IDC_UPLOAD_SOUND_PATH, m_pathEdit);
    DDX_Control(pDX, IDC_UPLOAD_ADD_SOUND, m_addSoundButton);
    DDX_Control(pDX, IDC_UPLOAD_DESCRIPTION, m_descriptionEdit);
    DDX_Control(pDX, IDC_UPLOAD_PICTURE, m_picture);
    DDX_Control(pDX, IDC_UPLOAD_ADD_PICTURE, m_addPictureButton);
    DDX_Control(pDX, IDC_UPLOAD_CANCEL, m_cancelButton);
    DDX_Control(pDX, IDC_UPLOAD_OK, m_okButton);
}

BOOL CUpDownDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    QueryLists();
    SetLanguageBitmaps(m_cancelButton, IDB_UPLOAD_CANCEL_CN, IDB_UPLOAD_CANCEL_LIT_CN, IDB_UPLOAD_CANCEL_EN,
                       IDB_UPLOAD_CANCEL_LIT_EN);
    SetLanguageBitmaps(m_okButton, IDB_UPLOAD_OK_CN, IDB_UPLOAD_OK_LIT_CN, IDB_UPLOAD_OK_EN, IDB_UPLOAD_OK_LIT_EN);
    SetupControls();
    // The control paints the picture itself, so it fills the control's own face.
    m_picture.GetClientRect(&m_pictureRect);
    m_picture.SetPaintRect(&m_pictureRect);
    return FALSE;  // the sound name has the focus
}

void CUpDownDataDlg::SetupControls()
{
    CreateCloudFont(m_font);
    m_soundNameEdit.LimitText(kMaxNameChars);
    m_soundNameEdit.SetFont(&m_font);
    m_soundNameEdit.SetFocus();
    SetupListButton(m_brandButton, IDB_UPLOAD_NARROW_LIST, kUploadBrandTag);
    SetupListButton(m_motorcycleButton, IDB_UPLOAD_NARROW_LIST, kUploadMotorcycleTag);
    SetupListButton(m_modelButton, IDB_UPLOAD_WIDE_LIST, kUploadModelTag);
    SetupListButton(m_styleButton, IDB_UPLOAD_WIDE_LIST, kUploadStyleTag);
    SetupListButton(m_chargeButton, IDB_UPLOAD_WIDE_LIST, kUploadChargeTag);
    m_priceEdit.LimitText(kMaxPriceChars);
    for (CEdit* edit : {static_cast<CEdit*>(&m_priceEdit), &m_pathEdit, &m_descriptionEdit})
        edit->SetFont(&m_font);
    SetLanguageBitmaps(m_addSoundButton, IDB_UPLOAD_ADD_SOUND_CN, IDB_UPLOAD_ADD_SOUND_LIT_CN,
                       IDB_UPLOAD_ADD_SOUND_EN, IDB_UPLOAD_ADD_SOUND_LIT_EN);
    SetLanguageBitmaps(m_addPictureButton, IDB_UPLOAD_ADD_PICTURE_CN, IDB_UPLOAD_ADD_PICTURE_LIT_CN,
                       IDB_UPLOAD_ADD_PICTURE_EN, IDB_UPLOAD_ADD_PICTURE_LIT_EN);
    FillLists();
}

void CUpDownDataDlg::SetupListButton(CComBoxBtn& button, UINT bitmap, int tag)
{
    button.SetBitmaps(bitmap, bitmap);
    button.CreateDropList(this, tag);
    button.SetHoverFocus(TRUE);
    button.SetFonts(&m_font, &m_font);
    button.SetTextColors(RGB(0, 0, 0), RGB(0, 0, 0));
}

void CUpDownDataDlg::OnPaint()
{
    PaintBitmapAtOrigin(*this, g_langChinese ? IDB_UPLOAD_PAGE_CN : IDB_UPLOAD_PAGE_EN);
    if (m_pictureShown == 1)
        m_picture.Draw();
}

BOOL CUpDownDataDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(pMsg);
    return OnKeyNavigate(pMsg) ? TRUE : FALSE;
}

bool CUpDownDataDlg::OnKeyNavigate(const MSG* msg)
{
    if (msg->wParam == VK_RETURN) {
        OnSubmit();
        return true;
    }
    if (msg->wParam != VK_TAB)
        return false;
    const CWnd* focus = CWnd::GetFocus();
    if (focus == &m_soundNameEdit) {
        if (m_priceEdit.IsWindowEnabled())
            m_priceEdit.SetFocus();
        else
            m_pathEdit.SetFocus();
    } else if (focus == &m_priceEdit) {
        m_pathEdit.SetFocus();
    } else if (focus == &m_pathEdit) {
        m_descriptionEdit.SetFocus();
    } else if (focus == &m_descriptionEdit) {
        m_soundNameEdit.SetFocus();
    }
    return true;
}
