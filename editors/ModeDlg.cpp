/*
 * Runs a window with two pages, volume and settings, that share one frame and are switched by two
 * buttons. Both pages are created hidden or shown within the frame at start, and SelectPage then
 * hides the current one, loads the next from its data and shows it. Edits are tracked in
 * g_systemEditFlags, shared with the rest of the program. Closing first moves the focus so that a
 * pending edit is flagged, then SaveOrKeep decides whether the window may go.
 */
#include "editors/ModeDlg.h"

#include <algorithm>

#include "controls/DialogBrush.h"
#include "editors/EditorPage.h"
#include "editors/PageFrame.h"
#include "editors/SystemEditFlags.h"
#include "model/LanguageText.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndMessageMap.h"
#include "res/SystemWindowTemplate.h"

namespace {

constexpr int kFrameId = 8400;
constexpr int kFirstButton = 8401;

// Selected and not selected, per button, Chinese then English.
struct ButtonFaces {
    UINT selected;
    UINT plain;
};
// Indexed by button: the volume page's faces first, then those of the settings page.
constexpr ButtonFaces kChineseFaces[] = {{266, 263}, {267, 264}};
constexpr ButtonFaces kEnglishFaces[] = {{272, 269}, {273, 270}};

}  // namespace

BEGIN_MESSAGE_MAP(CModeDlg, CDialog)
    ON_WM_CLOSE()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(kFirstButton, OnVolumeButton)
    ON_BN_CLICKED(kFirstButton + 1, OnSettingsButton)
END_MESSAGE_MAP()

CModeDlg::CModeDlg(CKTV_Data& data, CSystemItemSends& sends, CWnd* parent)
    : CDialog(IDD_SYSTEM_WINDOW, parent), m_volumePage(sends), m_settingsPage(data, sends)
{
}

CModeDlg::~CModeDlg()
{
    // The pages are destroyed before the window that contains them, and only if they have a
    // window, as the dialog may never have been opened.
    for (CDialog* page : {static_cast<CDialog*>(&m_settingsPage), static_cast<CDialog*>(&m_volumePage)})
        if (page->GetSafeHwnd())
            page->DestroyWindow();
    if (GetSafeHwnd())
        DestroyWindow();
}

void CModeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFrameId, m_frame);
    DDX_Control(pDX, kFirstButton, m_pageButtons[0]);
    DDX_Control(pDX, kFirstButton + 1, m_pageButtons[1]);
}

BOOL CModeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetupPageFrame(m_frame);
    CRect area;
    m_frame.GetClientRect(&area);
    m_volumePage.CreatePage(&m_frame, area);
    m_settingsPage.CreatePage(&m_frame, area);
    // SelectPage starts by hiding the current page, so this must name a valid page before the
    // first call.
    m_currentPage = SYSTEM_PAGE_VOLUME;
    SetButtonLooks();
    SetWindowText(LanguageText{"系统", "System"}.Pick());
    SelectPage(SYSTEM_PAGE_VOLUME);
    return TRUE;
}

void CModeDlg::SetButtonLooks()
{
    const ButtonFaces* faces = g_langChinese ? kChineseFaces : kEnglishFaces;
    for (size_t n = 0; n < m_pageButtons.size(); ++n) {
        const ButtonFaces& face = faces[n];
        m_pageButtons[n].SetBitmaps(face.selected, face.selected, face.selected, face.plain, face.plain, face.plain);
        m_pageButtons[n].SetCheck(0);
    }
}

CDialog& CModeDlg::Page(int n)
{
    // Any number other than SYSTEM_PAGE_VOLUME yields the settings page.
    return n == SYSTEM_PAGE_VOLUME ? static_cast<CDialog&>(m_volumePage) : static_cast<CDialog&>(m_settingsPage);
}

void CModeDlg::SelectPage(int n)
{
    Page(m_currentPage).ShowWindow(SW_HIDE);
    // No button is selected on the first call, so there is none to release.
    if (m_selectedButton)
        m_selectedButton->SetCheck(0);
    m_currentPage = n;
    m_selectedButton = &PageButton(n);
    m_selectedButton->SetCheck(1);
    // The controls are loaded while the page is still hidden, so it appears with its values
    // already in place.
    if (n == SYSTEM_PAGE_VOLUME)
        m_volumePage.LoadControls();
    else
        m_settingsPage.LoadControls();
    Page(n).ShowWindow(SW_SHOW);
}

// Returns true when the window may close. Without a set flag it does so unasked; Cancel keeps the
// window and the flags; No drops the flags without saving; Yes closes only if both pages save. The
// settings page is not asked to save once the volume page has failed.
bool CModeDlg::SaveOrKeep()
{
    const bool edited = std::any_of(g_systemEditFlags.begin(), g_systemEditFlags.end(), [](int f) { return f != 0; });
    if (!edited)
        return true;
    const int answer = CoreMessageBox(
        LanguageText{"是否保存对系统数据的修改?", "Do you want to save changes to the system data?"}.Pick(),
        MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return false;
    // Something refused or not sent keeps the window open with its flags.
    if (answer == IDYES && !(m_volumePage.SaveOnClose() && m_settingsPage.SaveOnClose()))
        return false;
    // Reached after No as well as after a successful save, so the next close does not ask about
    // the same edits again.
    g_systemEditFlags.fill(0);
    return true;
}

void CModeDlg::OnClose()
{
    // A focused edit reports its focus lost, and so its flag, first.
    SetFocus();
    if (SaveOrKeep())
        CDialog::OnClose();
}

HBRUSH CModeDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Only the dialog's own background gets the special brush; the controls keep the base colours.
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CModeDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(pMsg);
    // Enter and Escape do not close the window. They take the focus from the edit being typed in,
    // which makes it report its change.
    if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
        SetFocus();
    // Key presses skip the base class's handling, and FALSE lets them travel on to the focused
    // control.
    return FALSE;
}
