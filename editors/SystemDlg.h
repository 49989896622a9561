#pragma once
// The volume limits page, the first page of the System window: the largest
// and smallest microphone, music and effect volume. A change stays in the
// page, marked in g_systemEditFlags, until Update, Enter or a Yes at the
// window's close prompt sends each changed limit as its own system item.

#include <array>

#include "controls/FontStatic.h"
#include "controls/NumSpin.h"
#include "controls/SxGroupBox.h"
#include "editors/VolumeLimits.h"
#include "platform/ui/Dialog.h"

class CSystemItemSends;

class CSystemDlg : public CDialog {
public:
    explicit CSystemDlg(CSystemItemSends& sends);

    // Hidden, a child of parent covering rect.
    BOOL CreatePage(CWnd* parent, const CRect& rect);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page is never closed or confirmed: it lives as long as its window.
    void OnOK() override {}
    void OnCancel() override {}

    void InitControls();
    // The spins from the page's values, each pair's ranges first; the stored
    // limits are not read again.
    void LoadControls();
    void OnLimitChanged(int limit);
    void OnUpdate();
    // The System window's Yes: only the pairs whose flag is set, without the
    // message. False when something could not be sent.
    bool SaveOnClose();

    // Limit k = 2 * pair + 0 (largest) or + 1 (smallest).
    CNumSpin& Spin(int limit) { return m_spins[static_cast<size_t>(limit)]; }
    CNumEdit& Edit(int limit) { return m_edits[static_cast<size_t>(limit)]; }
    int Value(int limit) const { return m_values[static_cast<size_t>(limit)]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnLimitCommand(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The pairs in order; onlyFlagged for the close prompt. False at the first
    // limit that could not be sent, after the link's failure message.
    bool SendPairs(bool onlyFlagged);
    // Each value's range from the other's, and both values shown.
    void ShowPair(int pair);

    CSystemItemSends& m_sends;
    std::array<CNumEdit, 2 * kVolumePairs> m_edits;
    std::array<CNumSpin, 2 * kVolumePairs> m_spins;
    std::array<CFontStatic, 2 * kVolumePairs> m_labels;
    CSxGroupBox m_group;
    std::array<int, 2 * kVolumePairs> m_values{};
};
