#pragma once
// The tabbed editor host: the microphone, music, effect and output pages
// behind one tab control, tab index = page index. The host hands each page
// its record, graph and sends, and loads a page when it shows it; exactly
// one page is visible at a time.

#include <array>

#include "controls/EnTabCtrl.h"
#include "editors/EffectDlg.h"
#include "editors/MICDlg.h"
#include "editors/MusicDlg.h"
#include "editors/OutputDlg.h"
#include "platform/ui/Dialog.h"
#include "res/TabHostTemplate.h"

class CBulkTransfers;
class CLinkGroupSends;
class CSystemItemSends;

// What the pages send through.
struct EditorPageSends {
    CBulkTransfers* blocks = nullptr;     // the microphone, music and effect blocks
    CLinkGroupSends* outputs = nullptr;   // the output page's link group
    CSystemItemSends* system = nullptr;   // the music page's source
};

class CTabDlg : public CDialog {
public:
    enum Page { PAGE_MIC, PAGE_MUSIC, PAGE_EFFECT, PAGE_OUTPUT, PAGE_COUNT };

    CTabDlg();

    BOOL Create(CWnd* parent);
    void SetReferences(const EditorPageSends& sends, CKTV_Data* data, CFStatic* graph);

    BOOL OnInitDialog() override;
    // The page of that index shown (and loaded), the others hidden; an
    // index outside the pages changes nothing.
    void ShowPage(int index);
    // The host lives as long as its parent.
    void OnOK() override {}
    void OnCancel() override {}

    CEnTabCtrl& Tabs() { return m_tab; }
    CMICDlg& MicPage() { return m_mic; }
    CMusicDlg& MusicPage() { return m_music; }
    CEffectDlg& EffectPage() { return m_effect; }
    COutputDlg& OutputPage() { return m_output; }
    CWnd& PageWindow(int index);
    // The tab control's client area inside its tabs and frame.
    CRect PageRect() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ShowOne(int index, bool show);

    CEnTabCtrl m_tab;
    CMICDlg m_mic;
    CMusicDlg m_music;
    CEffectDlg m_effect;
    COutputDlg m_output;
    CKTV_Data* m_data = nullptr;
};
