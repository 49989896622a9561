// The main view's control set-up: skins, ranges and display types, once at
// the initial update. The language-dependent skins come afterwards from
// SetLanguageTexts.

#include "app/RT6600View.h"
#include "app/ViewState.h"
#include "editors/PageFrame.h"
#include "link/view/DisplayDlg.h"
#include "link/view/LinkWindows.h"
#include "res/LinkTemplates.h"
#include "res/SkinLooks.h"

namespace {

constexpr int kGainCodeMax = 60;
constexpr double kGainOffset = 60.0;
constexpr int kGainTextLimit = 6;
constexpr COLORREF kKeyFromPixel = 0xFF000000;

// One face for the checked state and one pair (normal; hover and pressed)
// for the unchecked state, the way most of the view's buttons are skinned.
void SetFaces(CXPButton& button, UINT checked, UINT checkedOther, UINT unchecked, UINT uncheckedOther)
{
    button.SetBitmaps(checked, checkedOther, checkedOther, unchecked, uncheckedOther, uncheckedOther);
}

// A gain field: the code 0..60 shown as dB, "OFF" at 0.
void SetupGainField(CNumEdit& edit, CNumSpin& spin)
{
    spin.SetBuddy(&edit);
    // ShowGain clamps to this range: a stored code of 75 shows as 60 in the field.
    spin.SetRange32(0, kGainCodeMax);
    edit.SetScale(1.0);
    edit.SetOffset(kGainOffset);
    edit.SetType(NET_GAIN_DB_OFF_LOW, "");
    edit.SetLimitText(kGainTextLimit);
}

void SetupFader(CBitmapSlider& fader, UINT channel, UINT activeChannel, UINT thumb, UINT activeThumb, int left)
{
    fader.SetChannelBitmaps(channel, activeChannel, FALSE);
    fader.SetThumbBitmaps(thumb, activeThumb, TRUE, kKeyFromPixel, 0, 0);
    // The fader must span the same codes as the spin of SetupGainField, since ShowGain gives both
    // the same code.
    fader.SetRange(0, kGainCodeMax);
    fader.SetMargins(left, 1, 1, 2);
}

void SetupFrequencyField(CNumEdit& edit, CNumSpin& spin)
{
    edit.SetType(NET_FREQ_HZ, "");
    spin.SetBuddy(&edit);
    spin.SetRange32(20, 20000);
}

}  // namespace

// Runs before the language skins are applied, so faces set here that also appear in
// ApplyLanguageSkins are replaced later. Nothing here is sent through SendCommand directly; the
// checks only set a starting look.
void CRT6600View::SetupControls()
{
    // The global borrows a member of the view, so it must not be used once the view is gone.
    g_mainProgressBar = &m_progress;
    m_positionCaption.SetTextColor(RGB(255, 0, 0));
    m_openModeFile.SetBitmaps(3362, 3361, 3360, 0, 0, 0);
    m_saveModeFile.SetBitmaps(3365, 3364, 3363, 0, 0, 0);
    // These are the ids the Chinese skins give pair 2 (3340 + 2 * 2 and the next one);
    // ApplyLanguageSkins changes them to 3334 and 3335 for English.
    SetFaces(m_pairLinks[2], 3344, 3344, 3345, 3345);
    m_pairLinks[2].SetCheck(0);
    for (int k = 0; k < 6; ++k)
        SetupStripColumn(k);
    SetupMasterVolume();
    for (CXPButton& position : m_positions) {
        SetFaces(position, 9042, 9042, 9040, 9041);
        position.SetCheck(0);
    }
    // The unit picks the face and the check state does not matter: unit 1 gives 8971, and 8974 for
    // hover and pressed. The unit is read once here, so a later change needs the faces set again.
    const UINT unit = 8970 + static_cast<UINT>(g_delayUnit);
    SetFaces(m_unitButton, unit, unit + 3, unit, unit + 3);
    SetFaces(m_input1, 290, 291, 292, 293);
    // Input 1 unchecked and input 2 checked is the pair of states SelectInputSource(0) leaves. The
    // two must stay opposite, as they form one switch.
    m_input1.SetCheck(0);
    SetFaces(m_input2, 294, 295, 296, 297);
    m_input2.SetCheck(1);
    SetupCommandColumn();
    SetupFrequencyField(m_lpfEdit, m_lpfSpin);
    SetupFrequencyField(m_hpfEdit, m_hpfSpin);
    m_modelName.SetBkColor(RGB(255, 0, 0));
    m_modelName.SetFontSize(18);
    m_modelName.SetTextColor(RGB(255, 255, 255));
    m_modelName.SetStyleFlags(FS_NORMAL);
    for (CSLamp& lamp : m_lamps)
        lamp.InitLayout();
    SetupTabArea();
    CreatePages();
    SetupFonts();
    m_currentOutput = 0;
    SelectOutputForMode(0);
    // The view owns the box and g_transferBox only borrows it, so the global dies with the view.
    // It is created now and kept hidden because CopyOutputChannel calls ShowTransfer on it without
    // creating it first.
    m_transferBox = std::make_unique<CDisplayDlg>(this);
    m_transferBox->Create(IDD_TRANSFER_BOX, this);
    g_transferBox = m_transferBox.get();
    m_transferBox->HideTransfer();
}

void CRT6600View::SetupStripColumn(int k)
{
    StripColumn& c = Column(k);
    const UINT n = static_cast<UINT>(k);
    // Column 3 gets 326, 306 and 316 here, the English faces; ApplyLanguageSkins sets them again
    // for the chosen language.
    SetFaces(c.select, 323 + n, 323 + n, 303 + n, 313 + n);
    c.select.SetCheck(0);
    // Only the first four columns have alternate faces, the same limit as in ApplyLanguageSkins;
    // both places must change together.
    if (k < 4)
        c.select.SetAltBitmaps(330 + n, 340 + n);
    SetFaces(c.speaker, 8950 + n, 8950 + n, 8930 + n, 8940 + n);
    c.speaker.SetCheck(0);
    c.speaker.SetLinkedLabel(&c.delay);
    c.delay.SetTextColor(RGB(0, 0, 0));
    c.delay.SetBkColor(skin::kLabelPlate);  // black text on the dark backdrop would not read
    SetupGainField(c.gainEdit, c.gainSpin);
    SetupFader(c.fader, 281, 283, 280, 282, 21);
    SetFaces(c.micMix, 8880, 8881, 8882, 8883);
    SetFaces(c.musicMix, 8890, 8891, 8892, 8893);
    c.delayUp.SetBitmaps(9020 + n, 9030 + n, 9030 + n, 0, 0, 0);
    c.delayUp.EnableAutoRepeat(TRUE);
    c.delayDown.SetBitmaps(9000 + n, 9010 + n, 9010 + n, 0, 0, 0);
    c.delayDown.EnableAutoRepeat(TRUE);
    SetFaces(c.mute, 235, 234, 236, 236);
    c.mute.SetCheck(k == 0 ? 0 : 1);
}

void CRT6600View::SetupMasterVolume()
{
    SetupGainField(m_masterEdit, m_masterSpin);
    SetupFader(m_masterFader, 357, 357, 358, 358, 23);
}

void CRT6600View::SetupCommandColumn()
{
    // ApplyLanguageSkins starts its command loop at index 1, so entry 0 is not reskinned there and
    // depends on the faces given here.
    SetFaces(m_commands[0], 8700, 8710, 8720, 8730);
    m_connect.SetBitmaps(8751, 8740, 8740, 0, 0, 0);
}

void CRT6600View::SetupTabArea()
{
    SetupPageFrame(m_tab);
}

// The tab control carries no tabs: it frames the editor page.
void CRT6600View::CreatePages()
{
    // The page is a child of the tab, so the tab's client rectangle is already in the coordinates
    // the page needs.
    CRect area;
    m_tab.GetClientRect(&area);
    m_outputPage.CreatePage(&m_tab, area);
}

void CRT6600View::CreateHiddenPages()
{
    // The first page's window handle stands for both pages: once it exists, a repeated call does
    // nothing.
    if (m_subwooferPage.GetSafeHwnd())
        return;
    CRect area;
    m_tab.GetClientRect(&area);
    // A new page puts the focus on its first field: the person's field keeps it.
    const HWND focus = ::GetFocus();
    m_subwooferPage.Create(&m_tab, area);
    m_compactPage.Create(&m_tab, area);
    // The focus is put back only if it moved, which spares the field a needless loss and return.
    // If this thread had no focused window, focus is null and SetFocus clears the focus again.
    if (::GetFocus() != focus)
        ::SetFocus(focus);
}

LRESULT CRT6600View::OnCreateHiddenPages(WPARAM, LPARAM)
{
    CreateHiddenPages();
    return 0;
}

void CRT6600View::SetupFonts()
{
    // The fonts are members because a control only refers to the font it is given and does not own
    // it; a local CFont would be destroyed while still in use.
    m_nameFont.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    m_captionFont.CreateFont(20, 0, 0, 0, FW_MEDIUM, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // Control 1002 is the name display that ShowFileTitle fills; without it in the dialog the font
    // is simply not set.
    if (CWnd* name = GetDlgItem(1002))
        name->SetFont(&m_nameFont);
    m_nameCaption.SetFont(&m_captionFont);
}
