/*
 * Attaches the channel block's controls by their dialog ids, sets their formats and ranges, and
 * fills in the words of the current language. Bind comes first, then Setup once; SetLanguageTexts
 * can run again at each language change. Values live in the spins, each paired with the edit that
 * displays it. Since nothing here reads the record, steps that would disturb a control's state
 * save it and put it back.
 */
#include "editors/OutputChannelBlock.h"

#include <algorithm>

#include "model/LanguageText.h"
#include "model/SessionFlags.h"

namespace {

// The ids are looked up by input number because they have a gap: input 2, the effect, is 6723 and
// 6733. Both tables must keep the same order.
constexpr int kMixEdits[] = {6720, 6721, 6723};
constexpr int kMixSpins[] = {6730, 6731, 6733};

// The two languages must list the same choices in the same order, since a language change carries
// over only the selected position. Position 1 is "反相" in one table and "Pol-" in the other.
constexpr const char* kPolarityZh[] = {"正相", "反相"};
constexpr const char* kPolarityEn[] = {"Pol+", "Pol-"};
constexpr const char* kFamiliesZh[] = {"宁克", "贝塞尔", "巴特沃斯"};
constexpr const char* kFamiliesEn[] = {"Link_Ril", "Bessel", "Butter_W"};

using Text = LanguageText;

void Pair(CNumSpin& spin, CNumEdit& edit, int lower, int upper)
{
    spin.SetBuddy(&edit);
    spin.SetRange32(lower, upper);
}

}  // namespace

void SetCaptionLook(CFontStatic& caption, COLORREF background)
{
    caption.SetBkColor(background);
    caption.SetTextFont("Arial", 14, RGB(255, 255, 255), FS_NORMAL);
}

void RefillKeepingSelection(CComboBox& list, std::span<const char* const> items)
{
    // The position is read before ResetContent, which drops the selection along with the items. It
    // is kept as an index because the item's text differs between languages.
    const int selection = list.GetCurSel();
    list.ResetContent();
    for (const char* item : items)
        list.AddString(item);
    list.SetCurSel(selection);
}

void COutputChannelBlock::Bind(CDataExchange* pDX)
{
    DDX_Control(pDX, 1001, m_hpfFamily);
    DDX_Control(pDX, 1013, m_lpfFamily);
    DDX_Control(pDX, 1014, m_hpfSlope);
    DDX_Control(pDX, 1015, m_lpfSlope);
    DDX_Control(pDX, 1614, m_release);
    DDX_Control(pDX, 1861, m_polarity);
    DDX_Control(pDX, 1004, m_hpfFreq);
    DDX_Control(pDX, 1005, m_lpfFreq);
    DDX_Control(pDX, 1351, m_hpfFreqSpin);
    DDX_Control(pDX, 1352, m_lpfFreqSpin);
    DDX_Control(pDX, 1010, m_threshold);
    DDX_Control(pDX, 1308, m_thresholdSpin);
    DDX_Control(pDX, 1609, m_attack);
    DDX_Control(pDX, 1613, m_attackSpin);
    DDX_Control(pDX, 1625, m_gain);
    DDX_Control(pDX, 1626, m_gainSpin);
    DDX_Control(pDX, 6710, m_micMix);
    DDX_Control(pDX, 6711, m_musicMix);
    // Slot k gets the edit and the spin of the same input, which MixLevel and MixSpin rely on.
    for (size_t k = 0; k < m_mixLevels.size(); ++k) {
        DDX_Control(pDX, kMixEdits[k], m_mixLevels[k]);
        DDX_Control(pDX, kMixSpins[k], m_mixSpins[k]);
    }
    DDX_Control(pDX, 1427, m_hpfCaption);
    DDX_Control(pDX, 1428, m_lpfCaption);
    DDX_Control(pDX, 1470, m_delayCaption);
    DDX_Control(pDX, 1471, m_thresholdCaption);
    DDX_Control(pDX, 1611, m_attackCaption);
    DDX_Control(pDX, 1612, m_releaseCaption);
    DDX_Control(pDX, 1627, m_gainCaption);
    DDX_Control(pDX, 1860, m_polarityCaption);
}

void COutputChannelBlock::Setup()
{
    for (CFontStatic* caption : {&m_thresholdCaption, &m_attackCaption, &m_releaseCaption, &m_gainCaption,
                                 &m_delayCaption, &m_polarityCaption})
        SetCaptionLook(*caption, kBlockCaptionColor);
    SetCaptionLook(m_hpfCaption, kBandCaptionColor);
    SetCaptionLook(m_lpfCaption, kBandCaptionColor);
    m_micMix.SetTextColor(RGB(0, 0, 0));
    m_musicMix.SetTextColor(RGB(0, 0, 0));
    // All three mix levels are whole percentages, so spin position and displayed number share the
    // range 0 to 100.
    for (size_t k = 0; k < m_mixLevels.size(); ++k) {
        m_mixLevels[k].SetScale(1.0);
        m_mixLevels[k].SetType(NET_PERCENT, "");
        m_mixLevels[k].SetLimitText(8);
        Pair(m_mixSpins[k], m_mixLevels[k], 0, 100);
    }
    // The spin counts plain steps from 0 to 360, while offset and scale belong to the edit. A
    // change to one of the three has to be matched in the others, or the field shows a different
    // level from the one the position stands for.
    m_threshold.SetType(NET_LEVEL_DBU_TENTHS, "");
    m_threshold.SetOffset(30.0);
    m_threshold.SetScale(0.1);
    Pair(m_thresholdSpin, m_threshold, 0, 360);
    m_attack.SetType(NET_TIME_MS, "");
    Pair(m_attackSpin, m_attack, 0, 106);
    m_gain.SetScale(1.0);
    m_gain.SetOffset(60.0);
    m_gain.SetType(NET_GAIN_DB_OFF_LOW, "");
    m_gain.SetLimitText(6);
    Pair(m_gainSpin, m_gain, 0, 60);
    m_lpfFreq.SetType(NET_FREQ_HZ, "");
    m_hpfFreq.SetType(NET_FREQ_HZ, "");
    // Both crossover spins hold the frequency itself in Hz, with the same limits that
    // SetCrossoverRanges applies again on each channel load.
    Pair(m_lpfFreqSpin, m_lpfFreq, 20, 20000);
    Pair(m_hpfFreqSpin, m_hpfFreq, 20, 20000);
}

void COutputChannelBlock::SetCrossoverRanges()
{
    // A new range starts the field at its lower end; the block is not
    // loaded from the record, so it gets back what it held.
    for (CNumSpin* spin : {&m_hpfFreqSpin, &m_lpfFreqSpin}) {
        // The position must be read before SetRange32 moves it. A high-pass at 80 Hz would
        // otherwise come back as 20. The clamp below also lifts a held 0 to 20.
        const int freq = spin->GetPos();
        spin->SetRange32(20, 20000);
        spin->SetPos(std::clamp(freq, 20, 20000));
    }
}

// Edit and spin are switched together, so that the spin can't go on changing a disabled edit. The
// input must be 0 to 2, as the array access isn't checked.
void COutputChannelBlock::EnableMixEdit(int input, int enable)
{
    MixLevel(input).EnableWindow(enable);
    MixSpin(input).EnableWindow(enable);
}

void COutputChannelBlock::SetLanguageTexts()
{
    // The struct holds references to the captions, so the loop can set their texts although the
    // array is const.
    const struct {
        CFontStatic& caption;
        Text text;
    } captions[] = {
        {m_thresholdCaption, {"限幅电平", "Threshold"}}, {m_attackCaption, {"响应时间", "Attach Time"}},
        {m_releaseCaption, {"释放时间", "Release Time"}}, {m_gainCaption, {"增益", "Gain"}},
        {m_delayCaption, {"延时", "Delay"}},              {m_polarityCaption, {"相位", "Polarity"}},
        {m_lpfCaption, {"高切", "LPF"}},                  {m_hpfCaption, {"低切", "HPF"}},
    };
    for (const auto& [caption, text] : captions)
        caption.SetText(text.Pick());
    m_musicMix.SetWindowText(Text{"输入右", "INR"}.Pick());
    m_micMix.SetWindowText(Text{"输入左", "INL"}.Pick());
    const bool chinese = g_langChinese != 0;
    // Both arms of the choice must be spans of the same fixed length, so adding an item in one
    // language only stops the build. The slope and release lists aren't refilled here.
    RefillKeepingSelection(m_polarity, chinese ? std::span(kPolarityZh) : std::span(kPolarityEn));
    RefillKeepingSelection(m_lpfFamily, chinese ? std::span(kFamiliesZh) : std::span(kFamiliesEn));
    RefillKeepingSelection(m_hpfFamily, chinese ? std::span(kFamiliesZh) : std::span(kFamiliesEn));
}
