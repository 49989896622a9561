// The effect page's captions in the current language.

#include "editors/EffectDlg.h"
#include "model/LanguageText.h"

using Text = LanguageText;

// ShowPage calls this whenever it loads the page, so a language changed while the page was hidden
// appears at the next show.
void CEffectDlg::SetLanguageTexts()
{
    for (int k = 0; k < kEffectParamCount; ++k) {
        const EffectParamSpec& spec = EffectParamSpecOf(k);
        Row(k).caption.SetText(Text{spec.chinese, spec.english}.Pick());
    }
    // The m_eqCaptions indexes follow kEqCaptionIds: 0 frequency, 1 bandwidth, 2 Q, 3 gain. The
    // order of this list itself has no effect.
    const struct {
        CFontStatic& caption;
        Text text;
    } captions[] = {
        {m_echoTitle, {"回声", "Echo"}},         {m_lpfCaption, {"高切", "LPF"}},
        {m_hpfCaption, {"低切", "HPF"}},         {m_eqCaptions[2], {"Q值", "Q"}},
        {m_eqCaptions[0], {"频率/Hz", "Freq/Hz"}}, {m_eqCaptions[3], {"增益/dB", "Gain/dB"}},
        {m_eqCaptions[1], {"带宽/Oct", "BW/Oct"}},
    };
    for (const auto& [caption, text] : captions)
        caption.SetText(text.Pick());
    for (int i = 0; i < kEffectBands; ++i) {
        CString title;
        // Titles count from 1 while ids count from 0: the band with index 0 has id 6030 and reads
        // EQ 1 in English.
        title.Format("%s%d", Text{"均衡 ", "EQ "}.Pick(), i + 1);
        SetDlgItemText(IDC_FX_BAND_TITLE + i, title);
        Column(i).bypass.SetWindowText(Text{"旁路", "ByPass"}.Pick());
    }
    m_allBypass.SetWindowText(Text{"总旁路", "All ByPass"}.Pick());
    // A plain static beside the echo's title, which follows the language too.
    SetDlgItemText(IDC_FX_REVERB_TITLE, Text{"混响", "Reverb"}.Pick());
}
