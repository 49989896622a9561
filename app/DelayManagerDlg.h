#pragma once
// The delay manager: the six output delays edited directly in the current
// unit, with CH1/CH2 and CH3/CH4 moved together in pairs or all four front
// channels at once, and the main view's mode files. Every change goes into
// the output records at once; OK and Cancel only close the window.

#include <array>
#include <span>

#include "controls/BitButton.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/TransparentStatic.h"
#include "controls/XPButton.h"
#include "link/view/LinkDialog.h"
#include "platform/ui/CBitmap.h"

class CKTV_Data;
class CRT6600View;

class CDelayDlg : public CLinkDialog {
public:
    explicit CDelayDlg(CWnd* parent = nullptr);

    void SetView(CRT6600View* view) { m_view = view; }
    void SetData(CKTV_Data* data) { m_data = data; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetupControls();
    // Each spin from its output's delay.
    void LoadDelays();
    void SelectPosition(int position);

    CNumEdit& Edit(int channel) { return m_edits[static_cast<size_t>(channel)]; }
    CNumSpin& Spin(int channel) { return m_spins[static_cast<size_t>(channel)]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDelayChanged(UINT id);
    afx_msg void OnUnitButton();
    afx_msg void OnOpenModeFile();
    afx_msg void OnSaveModeFile();
    afx_msg void OnPositionButton(UINT id);
    afx_msg void OnPairLink();
    afx_msg void OnFrontLink();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int OutputDelay(int channel) const;
    void SetDelay(int channel, int samples);
    // Channel c takes m_value and its partners move by the same amount.
    void ApplyLinkedDelay(int channel, std::span<const int> partners);
    void ApplyPairDelay(int channel);
    void ApplyFrontDelay(int channel);
    void SetUnitLook();
    void SetEditTypes();
    void SetToggleLooks();

    CRT6600View* m_view = nullptr;
    CKTV_Data* m_data = nullptr;
    std::array<CNumEdit, 6> m_edits;
    std::array<CNumSpin, 6> m_spins;
    std::array<CTransparentStatic, 6> m_labels;
    CXPButton m_unitButton;
    CXPButton m_openButton;
    CXPButton m_saveButton;
    CXPButton m_okButton;
    CXPButton m_cancelButton;
    std::array<CXPButton, 4> m_positionButtons;
    CBitButton m_pairToggle;
    CBitButton m_frontToggle;
    CBitmap m_backgroundEn;
    CBitmap m_backgroundZh;
    // The value being applied.
    int m_value = 0;
    // Only the last position button set up is unselected again.
    CXPButton* m_lastPositionButton = nullptr;
};
