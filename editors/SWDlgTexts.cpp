// The subwoofer page's texts in the current language; the lists that are
// refilled keep their selections.

#include <span>

#include "editors/OutputChannelBlock.h"
#include "editors/SWDlg.h"
#include "model/LanguageText.h"

namespace {

constexpr const char* kPolarityZh[] = {"正相", "反相"};
constexpr const char* kPolarityEn[] = {"Pol+", "Pol-"};
constexpr const char* kFamiliesZh[] = {"宁克", "贝塞尔", "巴特沃斯"};
constexpr const char* kFamiliesEn[] = {"Link_Ril", "Bessel", "Butter_W"};
constexpr const char* kBandTypesZh[] = {"参量", "低架/6", "低架/12", "高架/6", "高架/12"};
constexpr const char* kBandTypesEn[] = {"PEQ", "Lo/6dB", "Lo/12dB", "Hi/6dB", "Hi/12dB"};

struct ControlText {
    int id;
    LanguageText text;
};

// Captions (static text) and check boxes (window text) alike.
constexpr ControlText kTexts[] = {
    {7510, {"增益", "Gain"}},          {7520, {"延时", "Delay"}},
    {1864, {"相位", "Polarity"}},      {7531, {"限幅电平", "Threshold"}},
    {7534, {"响应时间", "Attach Time"}}, {7537, {"释放时间", "Release Time"}},
    {7540, {"混音", "Mixer"}},         {7542, {"音乐增益", "Music Gain"}},
    {7541, {"麦克风增益", "Mic Gain"}}, {7543, {"效果增益", "Effect Gain"}},
    {7690, {"麦克风关联度", "Mic Reduce"}}, {7692, {"阀值", "Threshold"}},
    {7550, {"低切", "HPF"}},           {7555, {"高切", "LPF"}},
    {7560, {"类型", "Type"}},          {7563, {"Q值", "Q"}},
    {7561, {"频率/Hz", "Freq/Hz"}},    {7564, {"增益/dB", "Gain/dB"}},
    {7562, {"带宽/Oct", "BW/Oct"}},    {IDC_SW_ALL_BYPASS, {"总旁路", "All ByPass"}},
    {7680, {"旁路", "ByPass"}},        {7681, {"旁路", "ByPass"}},
    {7682, {"旁路", "ByPass"}},
};

template <size_t N>
std::span<const char* const> Pick(const char* const (&zh)[N], const char* const (&en)[N])
{
    return g_langChinese ? std::span<const char* const>(zh) : std::span<const char* const>(en);
}

}  // namespace

void CSWDlg::SetLanguageTexts()
{
    for (const ControlText& t : kTexts) {
        if (CFontStatic* caption = Caption(t.id))
            caption->SetText(t.text.Pick());
        else
            SetDlgItemText(t.id, t.text.Pick());
    }
    for (int b = 0; b < kSubwooferBands; ++b) {
        CString title;
        title.Format("%s%d", g_langChinese ? "均衡 " : "EQ ", b + 1);
        Caption(IDC_SW_BAND_TITLE + b)->SetText(title);
        RefillKeepingSelection(Column(b).type, Pick(kBandTypesZh, kBandTypesEn));
    }
    RefillKeepingSelection(List(IDC_SW_POLARITY), Pick(kPolarityZh, kPolarityEn));
    RefillKeepingSelection(List(IDC_SW_HPF_FAMILY), Pick(kFamiliesZh, kFamiliesEn));
    RefillKeepingSelection(List(IDC_SW_LPF_FAMILY), Pick(kFamiliesZh, kFamiliesEn));
}
