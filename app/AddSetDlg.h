#pragma once
// The preset recall window: a compact top-level window that recalls one of
// the ten device presets by button, sets the main volume (music input 0's
// gain) on a fader and connects or disconnects the device. While it is open
// it is the registered receiver of the preset notifications the main view
// passes on, and its bar follows the link's preset reads.

#include "controls/BitmapSlider.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/Dialog.h"

#include <array>

class CMusic_InData;

class CAddSetDlg : public CDialog {
public:
    explicit CAddSetDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetupControls();
    void ShowConnected(int connected);
    // Preset 1..10.
    void RecallPreset(int preset);
    void SelectPresetButton(int index);

    // 1 when the window was closed with the apply button: the owner's to use.
    int ClosedByApply() const { return m_closedByApply; }
    // The button shown selected, -1 none.
    int SelectedPreset() const { return m_selected; }
    int Gain() const { return m_gain; }

    CXPButton& ConnectButton() { return m_connect; }
    CXPButton& PresetButton(int index) { return m_presets[static_cast<size_t>(index)]; }
    CNumEdit& GainEdit() { return m_gainEdit; }
    CNumSpin& GainSpin() { return m_gainSpin; }
    CBitmapSlider& GainFader() { return m_gainFader; }
    CGradientProgressCtrl& ProgressBar() { return m_progress; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnConnectButton();
    afx_msg void OnPresetCommand(UINT id);
    afx_msg void OnApplyButton();
    afx_msg void OnCloseButton();
    afx_msg void OnMinimize();
    afx_msg void OnGainEdit();
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPresetReceived(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLinkFailed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPositionDelays(WPARAM, LPARAM) { return 0; }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Music input 0 of the main view's records: its gain is the main volume.
    CMusic_InData* Music() const;
    void ShowGain();
    void MakeTopLevel();

    CXPButton m_ok;
    CXPButton m_connect;
    std::array<CXPButton, 10> m_presets;
    CXPButton m_apply;
    CXPButton m_minimize;
    CXPButton m_close;
    CNumEdit m_gainEdit;
    CNumSpin m_gainSpin;
    CBitmapSlider m_gainFader;
    CGradientProgressCtrl m_progress;
    CBitmap m_background;
    int m_selected = -1;
    int m_closedByApply = 0;
    int m_gain = 0;
};
