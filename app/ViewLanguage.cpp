// The language of the whole main view: skins with captions in either
// language, the family lists, the command texts and the field formats.

#include "app/RT6600View.h"
#include "model/DeviceImage.h"
#include "model/PositionTable.h"
#include "model/SessionFlags.h"
#include "platform/ui/QtTranslations.h"

namespace {

// A toggle with one face per check state (all mouse states alike).
void SetToggleFaces(CXPButton& button, UINT checked, UINT unchecked)
{
    button.SetBitmaps(checked, checked, checked, unchecked, unchecked, unchecked);
}

// A button that looks the same checked or not: normal, then hover and pressed.
void SetPlainFaces(CXPButton& button, UINT normal, UINT other)
{
    button.SetBitmaps(normal, other, other, normal, other, other);
}

// The skin ids that differ by language.
struct LanguageSkins {
    UINT resetEq, delayManager;
    UINT channelChecked, channelUnchecked, channelHover, channelAlt;
    UINT polarityChecked, polarityCheckedOther, polarityUnchecked, polarityUncheckedOther;
    UINT lineChecked, lineUnchecked;
    UINT commandNormal, commandOther;
    UINT pairLinks;  // checked id of the CH1/CH2 toggle; each toggle adds 2
    UINT wholeCar;
};

constexpr LanguageSkins kChineseSkins{3302, 3352, 423, 403, 413, 430, 3324, 3327, 3326, 3325,
                                      182,  181,  8700, 8710, 3340, 3346};
constexpr LanguageSkins kEnglishSkins{3300, 3350, 323, 303, 313, 330, 3320, 3323, 3322, 3321,
                                      156,  155,  8720, 8730, 3330, 3336};

const char* const kFamiliesZh[] = {"宁克", "贝塞尔", "巴特沃斯"};
const char* const kFamiliesEn[] = {"Link_Ril", "Bessel", "Butter_W"};

struct ButtonText {
    int id;
    const char* chinese;
    const char* english;
};
constexpr ButtonText kButtonTexts[] = {
    {8801, "程序", "Program"}, {8802, "系统", "System"}, {8803, "报告", "Report"},
    {8804, "关于", "About"},   {1483, "  组名", "Name"},
};

}  // namespace

void CRT6600View::OnLanguageToggle()
{
    g_langChinese = g_langChinese ? 0 : 1;
    g_langChineseCopy = g_langChinese.load();
    SetLanguageTexts();
    // The read-outs carry their unit's word, as the Help dialog's switch re-texts them.
    ShowPositionDelays();
    Invalidate();
}

void CRT6600View::SetLanguageTexts()
{
    g_langChineseCopy = g_langChinese.load();
    const bool chinese = g_langChinese != 0;
    SetToolkitLanguage(chinese);
    ApplyLanguageSkins(chinese);
    RefillFamilyCombo(m_lpfFamily, chinese);
    RefillFamilyCombo(m_hpfFamily, chinese);
    for (const ButtonText& text : kButtonTexts)
        SetDlgItemText(text.id, chinese ? text.chinese : text.english);
    ReformatGainTexts();
    ShowPositionName(SelectedPosition());
    m_outputPage.SetLanguageTexts();
    Invalidate();
}

void CRT6600View::ApplyLanguageSkins(bool chinese)
{
    const LanguageSkins& s = chinese ? kChineseSkins : kEnglishSkins;
    SetPlainFaces(m_resetEq, s.resetEq, s.resetEq + 1);
    SetPlainFaces(m_delayManager, s.delayManager, s.delayManager + 1);
    for (int k = 0; k < kOutputCount; ++k) {
        StripColumn& c = Column(k);
        const UINT n = static_cast<UINT>(k);
        c.select.SetBitmaps(s.channelChecked + n, s.channelChecked + n, s.channelChecked + n,
                            s.channelUnchecked + n, s.channelHover + n, s.channelHover + n);
        if (k < 4)
            c.select.SetAltBitmaps(s.channelAlt + n, s.channelAlt + 10 + n);
        c.polarity.SetBitmaps(s.polarityChecked, s.polarityCheckedOther, s.polarityCheckedOther,
                              s.polarityUnchecked, s.polarityUncheckedOther, s.polarityUncheckedOther);
        SetToggleFaces(c.line, s.lineChecked, s.lineUnchecked);
    }
    for (UINT q = 1; q <= 4; ++q)
        SetPlainFaces(m_commands[q], s.commandNormal + q, s.commandOther + q);
    SetConnectButton(g_deviceOnline);
    for (UINT pair = 0; pair < 3; ++pair)
        SetToggleFaces(m_pairLinks[pair], s.pairLinks + 2 * pair, s.pairLinks + 2 * pair + 1);
    SetToggleFaces(m_wholeCarLink, s.wholeCar, s.wholeCar + 1);
}

void CRT6600View::RefillFamilyCombo(CComboBox& combo, bool chinese)
{
    const int selected = combo.GetCurSel();
    combo.ResetContent();
    for (const char* family : chinese ? kFamiliesZh : kFamiliesEn)
        combo.AddString(family);
    combo.SetCurSel(selected);
}

void CRT6600View::ReformatGainTexts()
{
    m_masterEdit.UpdateText();
    for (StripColumn& c : m_columns)
        c.gainEdit.UpdateText();
}
