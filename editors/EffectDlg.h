#pragma once
// The effect editor page: echo and reverb parameters, the effect's crossover
// (high-pass and low-pass with their slopes) and its three-band equaliser
// with per-band bypass and a bypass-all switch. Every edit goes to the
// effect record, whose setters mark it pending; equaliser and crossover
// edits redraw the response graph. Only bypass-all sends the whole effect
// block at once.

#include <array>

#include "controls/FontStatic.h"
#include "controls/SxGroupBox.h"
#include "editors/EffectBandColumn.h"
#include "editors/EffectPageIds.h"
#include "editors/EffectParamRows.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CBulkTransfers;
class CEffect_Data;
class CFStatic;
class CFilter;
class CKTV_Data;

class CEffectDlg : public CDialog {
public:
    CEffectDlg();

    // The page window, hidden, as a child of parent covering rect.
    BOOL Create(CWnd* parent, const CRect& rect);
    // What the host hands the page before it creates or loads it: the sender
    // of the whole effect block, the whole-device record and the graph.
    void SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shown, the page first loads the record and the texts of the language.
    virtual void ShowPage(int nCmdShow);
    // The page is never closed or confirmed: it lives as long as its host.
    void OnOK() override {}
    void OnCancel() override {}

    void LoadData();
    void SetLanguageTexts();
    // A band (0..2, kFxGraphHpf, kFxGraphLpf) that changed elsewhere, shown.
    void RefreshBand(int band);
    void ApplyLayoutMode();

    // Equaliser bands (0..2).
    void ApplyBandFreq(int band);
    void ApplyBandWidth(int band);
    void ApplyBandQ(int band);
    void ApplyBandGain(int band);
    void ApplySliderGain(int band);
    void ToggleBandBypass(int band);
    void ShowBandBypass(int bypassed, int band);
    void RefreshAllBypassState();

    // Crossover.
    void OnHpfFreq() { ApplyCrossoverFreq(true, false); }
    void OnLpfFreq() { ApplyCrossoverFreq(false, false); }
    void ApplyHpfSlider() { ApplyCrossoverFreq(true, true); }
    void ApplyLpfSlider() { ApplyCrossoverFreq(false, true); }
    void OnHpfSlope() { ApplyCrossoverSlope(true); }
    void OnLpfSlope() { ApplyCrossoverSlope(false); }

    void OnAllBypass();

    // Echo and reverb, each from its edit or spin.
    void OnEchoLevel() { ApplyParam(FX_ECHO_LEVEL); }
    void OnEchoDelay() { ApplyParam(FX_ECHO_DELAY); }
    void OnEchoSpace() { ApplyParam(FX_ECHO_SPACE); }
    void OnEchoRepeat() { ApplyParam(FX_ECHO_REPEAT); }
    void OnEchoLoRatio() { ApplyParam(FX_ECHO_LO_RATIO); }
    void OnReverbLevel() { ApplyParam(FX_REVERB_LEVEL); }
    void OnReverbTime() { ApplyParam(FX_REVERB_TIME); }
    void OnReverbPreDelay() { ApplyParam(FX_REVERB_PRE_DELAY); }
    void OnReverbLoRatio() { ApplyParam(FX_REVERB_LO_RATIO); }

    EffectBandColumn& Column(int band) { return m_columns[static_cast<size_t>(band)]; }
    EffectParamRow& Row(int param) { return m_rows[static_cast<size_t>(param)]; }
    CNumSpin& HpfSpin() { return m_hpfSpin; }
    CNumSpin& LpfSpin() { return m_lpfSpin; }
    CBitmapSlider& HpfFader() { return m_hpfFader; }
    CBitmapSlider& LpfFader() { return m_lpfFader; }
    CComboBox& HpfSlope() { return m_hpfSlope; }
    CComboBox& LpfSlope() { return m_lpfSlope; }
    CButton& AllBypassCheck() { return m_allBypass; }
    CSxGroupBox& Group(int k) { return m_groups[static_cast<size_t>(k)]; }
    int AllBypassed() const { return m_allBypassed; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnFreqCommand(UINT id) { ApplyBandFreq(BandOf(id, IDC_FX_BAND_FREQ_EDIT, IDC_FX_BAND_FREQ_SPIN)); }
    afx_msg void OnWidthCommand(UINT id) { ApplyBandWidth(BandOf(id, IDC_FX_BAND_WIDTH_EDIT, IDC_FX_BAND_WIDTH_SPIN)); }
    afx_msg void OnQCommand(UINT id) { ApplyBandQ(BandOf(id, IDC_FX_BAND_Q_EDIT, IDC_FX_BAND_Q_SPIN)); }
    afx_msg void OnGainCommand(UINT id) { ApplyBandGain(BandOf(id, IDC_FX_BAND_GAIN_EDIT, IDC_FX_BAND_GAIN_SPIN)); }
    afx_msg void OnBypassClicked(UINT id) { ToggleBandBypass(static_cast<int>(id) - IDC_FX_BAND_BYPASS); }
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static int BandOf(UINT id, int editRow, int spinRow);
    void SetupControls();
    void ApplyParam(int param);
    void ApplyParamFader(int param);
    CFilter& Band(int band) const;
    // The frequency a crossover control gives, kept on its side of the other filter.
    int LimitCrossover(bool highPass, int freq);
    // From the spin (an edit commit or step) or from the fader.
    void ApplyCrossoverFreq(bool highPass, bool fromFader);
    void ApplyCrossoverSlope(bool highPass);
    // Bandwidth and Q are one index: from one spin, shown on the other.
    void ApplyWidthIndex(int band, bool fromQ);
    bool ConfirmAllBypass(int state) const;
    void Redraw(int band) const;

    EffectParamRows m_rows;
    std::array<EffectBandColumn, kEffectBands> m_columns;
    std::array<CSxGroupBox, 4> m_groups;  // echo, reverb, crossover, equaliser
    std::array<CFontStatic, 4> m_eqCaptions;  // frequency, bandwidth, Q, gain
    CFontStatic m_echoTitle;
    CNumEdit m_hpfFreq;
    CNumSpin m_hpfSpin;
    CBitmapSlider m_hpfFader;
    CFontStatic m_hpfCaption;
    CComboBox m_hpfSlope;
    CNumEdit m_lpfFreq;
    CNumSpin m_lpfSpin;
    CBitmapSlider m_lpfFader;
    CFontStatic m_lpfCaption;
    CComboBox m_lpfSlope;
    CButton m_allBypass;

    CBulkTransfers* m_sends = nullptr;
    CKTV_Data* m_data = nullptr;
    CEffect_Data* m_effect = nullptr;
    CFStatic* m_graph = nullptr;
    int m_allBypassed = 0;
};
