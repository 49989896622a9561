#pragma once
// The System window: the volume limits page and the system settings page in
// one frame, chosen by two bitmap buttons. Closing offers to send what was
// changed on either page.

#include <array>

#include "controls/EnTabCtrl.h"
#include "controls/XPButton.h"
#include "editors/CurSYSDlg.h"
#include "editors/SystemDlg.h"
#include "platform/ui/Dialog.h"

class CKTV_Data;
class CSystemItemSends;

enum SystemWindowPage : int { SYSTEM_PAGE_VOLUME = 0, SYSTEM_PAGE_SETTINGS = 1 };

class CModeDlg : public CDialog {
public:
    // The system settings page gets the record here, before it is made.
    CModeDlg(CKTV_Data& data, CSystemItemSends& sends, CWnd* parent = nullptr);
    ~CModeDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SelectPage(int n);
    int CurrentPage() const { return m_currentPage; }

    CSystemDlg& VolumePage() { return m_volumePage; }
    CCurSYSDlg& SettingsPage() { return m_settingsPage; }
    CXPButton& PageButton(int n) { return m_pageButtons[static_cast<size_t>(n)]; }
    CEnTabCtrl& Frame() { return m_frame; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnClose();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnVolumeButton() { SelectPage(SYSTEM_PAGE_VOLUME); }
    afx_msg void OnSettingsButton() { SelectPage(SYSTEM_PAGE_SETTINGS); }
    DECLARE_MESSAGE_MAP()

private:
    CDialog& Page(int n);
    void SetButtonLooks();
    // After the close prompt: true when the window may close.
    bool SaveOrKeep();

    CEnTabCtrl m_frame;
    std::array<CXPButton, 2> m_pageButtons;
    CSystemDlg m_volumePage;
    CCurSYSDlg m_settingsPage;
    int m_currentPage = SYSTEM_PAGE_VOLUME;
    CXPButton* m_selectedButton = nullptr;
};
