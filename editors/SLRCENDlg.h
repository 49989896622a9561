#pragma once
// The compact output page: one output's gain, delay, polarity, limiter and
// mix, its high-pass and a three-band equaliser whose bands may be shelves.
// The main view keeps it hidden at the output page's place. Band edits go to
// the current output and to the same band of its link group, high-pass
// edits to the group's members among CH1..CH5; only bypass-all sends at
// once, the current output and then its group. Until a host binds the record
// and the graph, the controls change nothing.

#include <array>

#include "controls/ButtonRadio.h"
#include "controls/FontStatic.h"
#include "controls/SxGroupBox.h"
#include "controls/XPButton.h"
#include "editors/CompactPageIds.h"
#include "editors/CompactValues.h"
#include "editors/ShelfBandColumn.h"
#include "platform/ui/Dialog.h"
#include "res/CompactPageTemplate.h"

class CBulkTransfers;
class CFStatic;
class CFilter;
class CKTV_Data;
class CKTV_OutData;

class CSLRCENDlg : public CDialog {
public:
    CSLRCENDlg();

    // The page window, hidden, as a child of parent covering rect.
    BOOL Create(CWnd* parent, const CRect& rect);
    void SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page is never closed or confirmed: it lives as long as its host.
    void OnOK() override {}
    void OnCancel() override {}

    void LoadChannel();
    void SetLanguageTexts();
    // Band 0..2 or the high-pass (kCpGraphHpf) that changed elsewhere: shown
    // and copied to the group. Other numbers change nothing.
    void RefreshBand(int band);

    void OnLimitRelease();
    void OnPolarity();
    void OnPolarityButton();
    void OnHpfFamily() { ApplyHpfChoice(true); }
    void OnHpfSlope() { ApplyHpfChoice(false); }
    void OnHpfFreq();
    void ApplyBandType(int band);
    void ApplyBandFreq(int band);
    void ApplyBandWidth(int band) { ApplyWidthIndex(band, false); }
    void ApplyBandQ(int band) { ApplyWidthIndex(band, true); }
    void ApplyBandGain(int band);
    void ApplySliderGain(int band);
    void ToggleBandBypass(int band);
    void RefreshAllBypassState();
    void OnAllBypass();

    ShelfBandColumn& Column(int band) { return m_columns[static_cast<size_t>(band)]; }
    CNumSpin& ValueSpin(int value) { return m_spins[static_cast<size_t>(value)]; }
    CNumEdit& ValueEdit(int value) { return m_edits[static_cast<size_t>(value)]; }
    CComboBox& List(int id);
    CFontStatic* Caption(int id);
    CButtonRadio& MixSwitch(int input) { return m_mixSwitches[static_cast<size_t>(input)]; }
    CXPButton& PolarityButton() { return m_polarityButton; }
    CButtonRadio& AllBypassCheck() { return m_allBypass; }
    CNumSpin& HpfSpin() { return m_hpfSpin; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnValueCommand(UINT id);
    afx_msg void OnMixSwitch(UINT id) { ApplyMixSwitch(static_cast<int>(id) - IDC_CP_MIX_SWITCH); }
    afx_msg void OnTypeChange(UINT id) { ApplyBandType(static_cast<int>(id) - kCompactBandRows.type); }
    afx_msg void OnFreqCommand(UINT id) { ApplyBandFreq(BandOf(id, kCompactBandRows.freqEdit, kCompactBandRows.freqSpin)); }
    afx_msg void OnWidthCommand(UINT id) { ApplyBandWidth(BandOf(id, kCompactBandRows.widthEdit, kCompactBandRows.widthSpin)); }
    afx_msg void OnQCommand(UINT id) { ApplyBandQ(BandOf(id, kCompactBandRows.qEdit, kCompactBandRows.qSpin)); }
    afx_msg void OnGainCommand(UINT id) { ApplyBandGain(BandOf(id, kCompactBandRows.gainEdit, kCompactBandRows.gainSpin)); }
    afx_msg void OnBypassClicked(UINT id) { ToggleBandBypass(static_cast<int>(id) - kCompactBandRows.bypass); }
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static int BandOf(UINT id, int editRow, int spinRow);
    void SetupControls();
    void ApplyMixSwitch(int input);
    void ShowMixSwitch(int input, int off);
    void ApplyHpfChoice(bool family);
    // The high-pass edit on the current output and the group's CH1..CH5.
    template <class Set>
    void ApplyToHpf(Set set);
    // A band edit on the current output's band and the group's.
    template <class Set>
    void ApplyToBand(int band, Set set);
    void ApplyWidthIndex(int band, bool fromQ);
    void ShowBandType(int band, int type);
    void AfterBandGain(int band, int index);
    void LoadBand(int band);
    void SendBypassToLinkGroup(int state);
    CFilter& Band(int band) const;
    void Redraw(int band) const;

    std::array<ShelfBandColumn, kCompactBands> m_columns;
    std::array<CNumEdit, CP_VALUE_COUNT> m_edits;
    std::array<CNumSpin, CP_VALUE_COUNT> m_spins;
    // release, polarity, HPF family and slope
    std::array<CComboBox, 4> m_lists;
    std::array<CButtonRadio, 3> m_mixSwitches;
    std::array<CSxGroupBox, 4> m_groups;
    std::array<CFontStatic, 16> m_captions;
    CNumEdit m_hpfFreq;
    CNumSpin m_hpfSpin;
    CXPButton m_polarityButton;
    CButtonRadio m_allBypass;

    CBulkTransfers* m_sends = nullptr;
    CKTV_Data* m_data = nullptr;
    CKTV_OutData* m_output = nullptr;
    CFStatic* m_graph = nullptr;
};
