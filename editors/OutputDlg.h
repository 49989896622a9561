#pragma once
// The output editor page: the 31-band equaliser of the current output
// (g_currentChannel) with its PEQ/GEQ and bypass-all switches, and the
// channel block below the visible area. Every band edit goes to the band's
// filter and to the same band of the other outputs of the link group, and
// the response graph is redrawn with that band; only bypass-all and the
// PEQ/GEQ switch send whole output blocks at once.

#include <array>

#include "editors/OutputBandColumn.h"
#include "editors/OutputChannelBlock.h"
#include "editors/OutputPageIds.h"
#include "controls/ButtonRadio.h"
#include "controls/FontStatic.h"
#include "controls/XPButton.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/Dialog.h"

class CFStatic;
class CFilter;
class CKTV_Data;
class CKTV_OutData;
class CLinkGroupSends;

class COutputDlg : public CDialog {
public:
    COutputDlg();

    // The page window, hidden, as a child of parent covering rect (the main
    // view's page area).
    BOOL CreatePage(CWnd* parent, const CRect& rect);
    // What the host hands the page before every channel load: its sends, the
    // whole-device record and the response graph.
    void SetReferences(CLinkGroupSends* sends, CKTV_Data* data, CFStatic* graph);

    BOOL OnInitDialog() override;
    virtual void ShowPage(int nCmdShow) { ShowWindow(nCmdShow); }
    // Shows output g_currentChannel; the channel block is left as it is.
    void LoadChannel();
    void SetLanguageTexts();
    // A band that the user dragged on the graph: shown and copied to the group.
    void RefreshBand(int band);
    // The main view's layout mode changes nothing on this page.
    void ApplyLayoutMode(int) {}
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page is never closed or confirmed: it lives as long as its host.
    void OnOK() override {}
    void OnCancel() override {}

    // Band operations (band 0..30).
    void ApplyBandFreq(int band);
    void ApplyBandWidth(int band);
    void OnBandGain(int band);
    void ApplySliderGain(int band);
    void ToggleBandBypass(int band);
    void ShowBandBypass(int bypassed, int band);
    void RefreshAllBypassState();
    void EnableBandEdits(int geq);
    void HighlightBandLabel(int band, int on);
    void HighlightEdit(int band, int kind, int on);

    // Whole-output operations.
    void OnAllBypass();
    void ApplyBypassToLinkGroup();
    void OnEqModeSwitch();

    // Channel block operations: each reads its control and calls the setter
    // of the current output or of its crossover.
    void OnHpfFamily();
    void OnHpfSlope();
    void OnHpfFreq();
    void OnLpfFamily();
    void OnLpfSlope();
    void OnLpfFreq();
    void OnLimitThreshold();
    void OnLimitAttack();
    void OnLimitRelease();
    void OnGain();
    void OnPolarity();
    void OnMicMix();
    void OnMusicMix();
    void OnEffectMix();
    void OnMicMixSwitch();
    void OnMusicMixSwitch();
    void EnableMixEdit(int input, int enable) { m_block.EnableMixEdit(input, enable); }

    OutputBandColumn& Column(int band) { return m_columns[static_cast<size_t>(band)]; }
    COutputChannelBlock& ChannelBlock() { return m_block; }
    CXPButton& EqModeButton() { return m_eqMode; }
    CXPButton& AllBypassButton() { return m_allBypass; }
    CButtonRadio& AllBypassCheck() { return m_allBypassCheck; }
    CKTV_OutData* CurrentOutput() const { return m_output; }
    int AllBypassed() const { return m_allBypassed; }
    int GeqMode() const { return m_geq; }
    // The highlighted band label and edit ids; -1 for none.
    int HighlightedLabel() const;
    int HighlightedEdit() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();
    afx_msg void OnFreqCommand(UINT id) { ApplyBandFreq(BandOf(id, IDC_BAND_FREQ_EDIT, IDC_BAND_FREQ_SPIN)); }
    afx_msg void OnWidthCommand(UINT id) { ApplyBandWidth(BandOf(id, IDC_BAND_WIDTH_EDIT, IDC_BAND_WIDTH_SPIN)); }
    afx_msg void OnGainCommand(UINT id) { OnBandGain(BandOf(id, IDC_BAND_GAIN_EDIT, IDC_BAND_GAIN_SPIN)); }
    afx_msg void OnBypassClicked(UINT id) { ToggleBandBypass(static_cast<int>(id) - IDC_BAND_BYPASS); }
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The band of an edit or of its spin.
    static int BandOf(UINT id, int editRow, int spinRow);
    void SetupControls();
    CFilter& Band(int band) const;
    // The same filter setter on band `band` of every other output of the group.
    template <class Set>
    void CopyToLinkGroup(int band, Set set) const;
    // The channel block's roads to the record.
    using OutputSetter = void (CKTV_OutData::*)(int);
    using FilterSetter = void (CFilter::*)(int, int);
    void SetFromSpin(CNumSpin& spin, OutputSetter set);
    void SetFromList(CComboBox& list, OutputSetter set);
    // The filter's setter (by user) on crossover `band` (the HPF or LPF of
    // the set) of the output and of the outputs that share its crossovers,
    // then the graph with that crossover.
    template <class Set>
    void ApplyCrossover(int band, Set set);
    void ApplyCrossoverChoice(CComboBox& list, int band, FilterSetter set);
    // The frequency after the page's limits, shown on the spin when limited.
    void ApplyCrossoverFreq(CNumSpin& spin, int asked, int freq, int band);
    void ApplyMixSwitch(int input, OutputSetter setOff);
    void ShowAllBypassSwitches(int on);
    void SetGainAndShow(int band, int gainIndex);
    void Redraw(int band) const;
    bool ConfirmAllBypass(int state) const;
    // Arrow keys along the faders and Enter along a band's edits; true when
    // the key was used.
    bool WalkFaders(const MSG& msg, int focusId);
    bool WalkBandEdits(int focusId);

    std::array<OutputBandColumn, kPageBands> m_columns;
    COutputChannelBlock m_block;
    CXPButton m_eqMode;
    CXPButton m_allBypass;
    CButtonRadio m_allBypassCheck;
    CFontStatic m_widthCaption;
    CFontStatic m_gainCaption;
    CBitmap m_backgroundZh;  // 287
    CBitmap m_backgroundEn;  // 286

    CLinkGroupSends* m_sends = nullptr;
    CKTV_Data* m_data = nullptr;
    CFStatic* m_graph = nullptr;
    CKTV_OutData* m_output = nullptr;
    int m_allBypassed = 0;
    int m_geq = 0;
    int m_highlightedLabel = -1;  // band
    int m_highlightedBand = -1;   // band of the highlighted edit
    int m_highlightedKind = BAND_EDIT_GAIN;
};
