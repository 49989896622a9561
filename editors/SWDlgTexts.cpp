// The subwoofer page's texts in the current language; the lists that are
// refilled keep their selections.

#include "editors/OutputChannelBlock.h"
#include "editors/SWDlg.h"
#include "editors/PageTexts.h"

namespace {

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

}  // namespace

void CSWDlg::SetLanguageTexts()
{
    // The table also names controls outside kCaptionIds, such as 7541, for which the lookup gives
    // null.
    ApplyControlTexts(*this, kTexts, [this](int id) { return Caption(id); });
    for (int b = 0; b < kSubwooferBands; ++b) {
        // The result of Caption is used directly, so the title ids of the three bands have to be
        // in kCaptionIds.
        Caption(IDC_SW_BAND_TITLE + b)->SetText(BandTitle(b));
        // A combo box that is emptied loses its selection. Keeping it lets the list go on showing
        // the band's type without a new load.
        RefillKeepingSelection(Column(b).type, BandTypeItems());
    }
    // The slope and release lists are not refilled here and keep their entries whatever the
    // language.
    RefillKeepingSelection(List(IDC_SW_POLARITY), PolarityItems());
    RefillKeepingSelection(List(IDC_SW_HPF_FAMILY), FamilyItems());
    RefillKeepingSelection(List(IDC_SW_LPF_FAMILY), FamilyItems());
}
