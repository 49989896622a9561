#pragma once
// What the microphone and the music page share: an input's nine-band
// equaliser (band 0 a low shelf, the last band a high shelf, the bands
// between parametric), its high-pass and low-pass, noise gate, delay,
// limiter, polarity and bypass switches. Every edit goes to the input's
// record through its setters, which mark it pending; only bypass-all sends
// the input's whole block at once. Until a host binds the record and the
// graph, the controls change nothing.

#include <array>
#include <initializer_list>

#include "controls/ButtonRadio.h"
#include "controls/FontStatic.h"
#include "controls/SxGroupBox.h"
#include "controls/XPButton.h"
#include "editors/InputPageIds.h"
#include "editors/ShelfBandColumn.h"
#include "platform/ui/Dialog.h"

class CBulkTransfers;
class CFStatic;
class CFilter;
class CInputRecord;
class CKTV_Data;

class CInputPage : public CDialog {
public:
    // The page window, hidden, as a child of parent covering rect.
    BOOL Create(CWnd* parent, const CRect& rect);
    // What a host hands the page before it shows it: the sender of the
    // input's block, the whole-device record and the graph.
    void SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph);
    // Shown while bound, the page first takes the language and the record.
    virtual void ShowPage(int nCmdShow);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page is never closed or confirmed: it lives as long as its host.
    void OnOK() override {}
    void OnCancel() override {}

    virtual void SetLanguageTexts();
    // The layout of g_deviceMode, then the record.
    virtual void LoadChannel();
    virtual void ShowByMode() = 0;
    // A band 0..LastBand(), kInputGraphHpf or kInputGraphLpf that changed
    // elsewhere, shown; any other number changes nothing.
    void RefreshBand(int band);
    // The high shelf: band 8, or on the music page in mode 2 band 6.
    virtual int LastBand() const { return kInputBands - 1; }

    void ShowBandBypass(int bypassed, int band) { Column(band).ShowBypass(bypassed); }
    void SyncAllBypass();
    void OnAllBypass();

    ShelfBandColumn& Column(int band) { return m_columns[static_cast<size_t>(band)]; }
    CNumSpin& ValueSpin(int value) { return m_valueSpins[static_cast<size_t>(value)]; }
    CNumEdit& ValueEdit(int value) { return m_valueEdits[static_cast<size_t>(value)]; }
    CNumSpin& HpfSpin() { return m_hpf.spin; }
    CNumSpin& LpfSpin() { return m_lpf.spin; }
    CComboBox& HpfSlope() { return m_hpf.slope; }
    CComboBox& LpfSlope() { return m_lpf.slope; }
    CComboBox& PolarityList() { return m_polarityList; }
    CXPButton& PolarityButton() { return m_polarityButton; }
    CButtonRadio& AllBypassCheck() { return m_allBypass; }
    CSxGroupBox& Group(int k) { return m_groups[static_cast<size_t>(k)]; }
    // The styled caption with this id, or null.
    virtual CFontStatic* Caption(int id);
    const InputPageIds& Ids() const { return m_ids; }

protected:
    CInputPage(UINT templateId, const InputPageIds& ids);

    // The input's one record, fetched at each use.
    virtual CInputRecord* Record() const = 0;
    virtual void SetLimitThreshold(int code) = 0;
    // The whole block of the input, sent after a confirmed bypass-all.
    virtual void ResendRecord() = 0;
    // The derived page's own set-up, commands and list choices; true when
    // the id was its own.
    virtual void InitControls();
    virtual bool OnOwnCommand(int) { return false; }
    virtual bool OnOwnChoice(int) { return false; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    bool Bound() const { return m_data && m_graph; }
    CKTV_Data* Data() const { return m_data; }
    CBulkTransfers* Sends() const { return m_sends; }
    void ShowControls(std::initializer_list<int> ids, bool show);
    // The band type lists of the current language: the low shelf's on band 0,
    // the high shelf's on the last band, both enabled; a disabled peak list
    // on every other band.
    void FillBandTypes();
    void Redraw(int band) const;

private:
    struct Crossover {
        CFontStatic caption;
        CNumEdit edit;
        CNumSpin spin;
        CComboBox slope;
        CComboBox family;
    };

    bool OnControl(int id);
    bool OnChoice(int id);
    bool OnBandControl(int id);
    CFilter& Band(int band) const;
    CFilter& CrossoverFilter(bool highPass) const;
    bool IsShelf(int band) const { return band == 0 || band == LastBand(); }
    void ApplyValue(int value);
    void OnPolarityButton();
    void ApplyCrossoverFreq(bool highPass);
    void ApplyCrossoverChoice(bool highPass, bool family);
    void ApplyBandType(int band);
    void ApplyWidthIndex(int band, bool fromQ);
    void AfterBandGain(int band, int index);
    void LoadCrossover(Crossover& x, const CFilter& filter);
    void LoadBand(int band);

    UINT m_templateId;
    const InputPageIds& m_ids;
    std::array<ShelfBandColumn, kInputBands> m_columns;
    std::array<CNumEdit, IN_VALUE_COUNT> m_valueEdits;
    std::array<CNumSpin, IN_VALUE_COUNT> m_valueSpins;
    std::array<CFontStatic, IN_VALUE_COUNT> m_valueCaptions;
    std::array<CFontStatic, 5> m_columnCaptions;
    std::array<CSxGroupBox, 3> m_groups;
    CFontStatic m_polarityCaption;
    CComboBox m_polarityList;
    CXPButton m_polarityButton;
    Crossover m_hpf;
    Crossover m_lpf;
    CButtonRadio m_allBypass;

    CBulkTransfers* m_sends = nullptr;
    CKTV_Data* m_data = nullptr;
    CFStatic* m_graph = nullptr;
};
