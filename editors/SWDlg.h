#pragma once
// The subwoofer editor page: one output's gain, delay, polarity, limiter and
// mix, its crossover (the high-pass at most 100 Hz) and a three-band
// equaliser whose bands may be shelves. Every edit goes to the current
// output record through its setters, which mark it pending (and copy gain,
// polarity, limiter and mix to the link group); the page copies nothing
// itself. Only bypass-all sends the output at once.

#include <array>

#include "controls/ButtonRadio.h"
#include "controls/FontStatic.h"
#include "controls/SxGroupBox.h"
#include "controls/XPButton.h"
#include "editors/ShelfBandColumn.h"
#include "editors/SubwooferPageIds.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/Dialog.h"

class CBulkTransfers;
class CFStatic;
class CFilter;
class CKTV_Data;
class CKTV_OutData;

// The channel values each held by an edit with its spin.
enum SubwooferValue { SW_GAIN, SW_DELAY, SW_THRESHOLD, SW_ATTACK, SW_MIC_MIX, SW_MUSIC_MIX, SW_EFFECT_MIX,
                      SW_REDUCE, SW_REDUCE_THRESHOLD, SW_VALUE_COUNT };

class CSWDlg : public CDialog {
public:
    CSWDlg();

    // The page window, hidden, as a child of parent covering rect.
    BOOL Create(CWnd* parent, const CRect& rect);
    // What a host hands the page before it loads it: the sender of the
    // whole output, the whole-device record and the graph.
    void SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page is never closed or confirmed: it lives as long as its host.
    void OnOK() override {}
    void OnCancel() override {}

    void LoadChannel();
    void SetLanguageTexts();
    // A band (0..2, kSwGraphHpf, kSwGraphLpf) that changed elsewhere, shown.
    void RefreshBand(int band);

    void OnGain() { ApplyValue(SW_GAIN); }
    void OnDelay() { ApplyValue(SW_DELAY); }
    void OnLimitThreshold() { ApplyValue(SW_THRESHOLD); }
    void OnLimitAttack() { ApplyValue(SW_ATTACK); }
    void OnMicMix() { ApplyValue(SW_MIC_MIX); }
    void OnMusicMix() { ApplyValue(SW_MUSIC_MIX); }
    void OnEffectMix() { ApplyValue(SW_EFFECT_MIX); }
    void OnLimitRelease();
    void OnPolarity();
    void OnPolarityButton();
    void OnMicMixSwitch() { ApplyMixSwitch(0); }
    void OnMusicMixSwitch() { ApplyMixSwitch(1); }
    void OnEffectMixSwitch() { ApplyMixSwitch(2); }
    void EnableMixEdit(int input, int enable);

    void OnHpfFamily() { ApplyCrossoverChoice(true, true); }
    void OnHpfSlope() { ApplyCrossoverChoice(true, false); }
    void OnLpfFamily() { ApplyCrossoverChoice(false, true); }
    void OnLpfSlope() { ApplyCrossoverChoice(false, false); }
    void OnHpfFreq();
    void OnLpfFreq();

    void ApplyBandType(int band);
    void ApplyBandFreq(int band);
    void ApplyBandWidth(int band);
    void ApplyBandQ(int band);
    void ApplyBandGain(int band);
    void ApplySliderGain(int band);
    void ToggleBandBypass(int band);
    void ShowBandBypass(int bypassed, int band);
    void RefreshAllBypassState();
    void OnAllBypass();

    ShelfBandColumn& Column(int band) { return m_columns[static_cast<size_t>(band)]; }
    CNumSpin& ValueSpin(int value) { return m_spins[static_cast<size_t>(value)]; }
    CNumEdit& ValueEdit(int value) { return m_edits[static_cast<size_t>(value)]; }
    CComboBox& List(int id);
    // The caption with this id, or null.
    CFontStatic* Caption(int id);
    CButtonRadio& MixSwitch(int input) { return m_mixSwitches[static_cast<size_t>(input)]; }
    CXPButton& PolarityButton() { return m_polarityButton; }
    CButtonRadio& AllBypassCheck() { return m_allBypass; }
    CSxGroupBox& Group(int k) { return m_groups[static_cast<size_t>(k)]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnTypeChange(UINT id) { ApplyBandType(static_cast<int>(id) - IDC_SW_BAND_TYPE); }
    afx_msg void OnFreqCommand(UINT id) { ApplyBandFreq(BandOf(id, IDC_SW_BAND_FREQ_EDIT, IDC_SW_BAND_FREQ_SPIN)); }
    afx_msg void OnWidthCommand(UINT id) { ApplyBandWidth(BandOf(id, IDC_SW_BAND_WIDTH_EDIT, IDC_SW_BAND_WIDTH_SPIN)); }
    afx_msg void OnQCommand(UINT id) { ApplyBandQ(BandOf(id, IDC_SW_BAND_Q_EDIT, IDC_SW_BAND_Q_SPIN)); }
    afx_msg void OnGainCommand(UINT id) { ApplyBandGain(BandOf(id, IDC_SW_BAND_GAIN_EDIT, IDC_SW_BAND_GAIN_SPIN)); }
    afx_msg void OnBypassClicked(UINT id) { ToggleBandBypass(static_cast<int>(id) - IDC_SW_BAND_BYPASS); }
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static int BandOf(UINT id, int editRow, int spinRow);
    void SetupControls();
    void ApplyValue(int value);
    void ApplyMixSwitch(int input);
    void ShowMixSwitch(int input, int off);
    void ApplyCrossoverChoice(bool highPass, bool family);
    void ApplyCrossoverFreq(bool highPass, int freq);
    void ApplyWidthIndex(int band, bool fromQ);
    void ShowBandType(int band, int type);
    void AfterBandGain(int band, int index);
    bool ConfirmAllBypass(int state) const;
    CFilter& Band(int band) const;
    void Redraw(int band) const;

    std::array<ShelfBandColumn, kSubwooferBands> m_columns;
    std::array<CNumEdit, SW_VALUE_COUNT> m_edits;
    std::array<CNumSpin, SW_VALUE_COUNT> m_spins;
    // release, polarity, HPF family and slope, LPF family and slope
    std::array<CComboBox, 6> m_lists;
    std::array<CButtonRadio, 3> m_mixSwitches;
    std::array<CSxGroupBox, 4> m_groups;
    std::array<CFontStatic, 19> m_captions;
    CNumEdit m_hpfFreq;
    CNumSpin m_hpfSpin;
    CNumEdit m_lpfFreq;
    CNumSpin m_lpfSpin;
    CXPButton m_polarityButton;
    CButtonRadio m_allBypass;

    CBulkTransfers* m_sends = nullptr;
    CKTV_Data* m_data = nullptr;
    CKTV_OutData* m_output = nullptr;
    CFStatic* m_graph = nullptr;
};
