#pragma once
// The system settings page: the limiters of the five main outputs (the only
// block shown), and hidden but working, the backlight, the music source, the
// noise gate of music input 0, the two information lines, the device lock
// and the input mix of each output. Limiter and mix edits go into the output
// records, which mark them pending; the system settings are sent at once as
// system items. The page is the second page of the System window, or a
// window of its own that the main view's System button runs modally.

#include <array>

#include "controls/ChEnEdit.h"
#include "controls/FontStatic.h"
#include "controls/NumSpin.h"
#include "controls/PassWordEdit.h"
#include "controls/SxGroupBox.h"
#include "controls/XPButton.h"
#include "editors/DeviceLockButton.h"
#include "editors/SystemPageIds.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CKTV_Data;
class CKTV_OutData;
class CSystemItemSends;

class CCurSYSDlg : public CDialog {
public:
    // 5600-5605, 2271-2275, 9136, 9137, 2061, 2062, 1913, 1900.
    static constexpr size_t kCaptionCount = 17;

    // The record is the document's whole device, read as soon as the page is made.
    CCurSYSDlg(CKTV_Data& data, CSystemItemSends& sends);

    // As a page: hidden, a child of parent covering rect.
    BOOL CreatePage(CWnd* parent, const CRect& rect);
    // As a window of its own, over owner's window, until the user closes it.
    INT_PTR RunModal(CWnd* owner);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Enter never closes the page.
    void OnOK() override {}

    void InitLimiterControls();
    void LoadControls();
    void SetLanguageTexts();
    void RefreshLockTexts();

    void OnBacklightChanged();
    void OnSourceChanged();
    void OnNoiseGateChanged();
    void OnThresholdChanged(int i);
    void OnAttackChanged(int i);
    void OnReleaseChanged(int i);
    void OnMixLeft(int i);
    void OnMixRight(int i);
    void OnMixSelect(int i);
    void OnUpdateInfo();
    // Only while the information lines' edit flag is set. True unless an
    // update was tried and could not be sent.
    bool UpdateInfoIfModified();
    void OnLockButton();
    // The close prompt's lock: true when nothing is left to settle.
    bool ApplyLockOnClose();
    // The System window's Yes: the information lines, then the lock, each
    // only when edited. False when something was refused or could not be
    // sent: the window then stays open.
    bool SaveOnClose();

    CNumSpin& ThresholdSpin(int i) { return m_thresholdSpins[static_cast<size_t>(i)]; }
    CNumSpin& AttackSpin(int i) { return m_attackSpins[static_cast<size_t>(i)]; }
    CComboBox& ReleaseList(int i) { return m_releases[static_cast<size_t>(i)]; }
    CXPButton& MixLeft(int i) { return m_mixLeft[static_cast<size_t>(i)]; }
    CXPButton& MixRight(int i) { return m_mixRight[static_cast<size_t>(i)]; }
    CComboBox& MixChoice(int i) { return m_mixChoices[static_cast<size_t>(i)]; }
    CEdit& InfoEdit(int line) { return line == 0 ? m_firstLine : m_secondLine; }
    CEdit& PasswordEdit() { return m_password; }
    // The caption with this id, or null.
    CFontStatic* Caption(int id);
    // The group box with this id, or null.
    CSxGroupBox* Group(int id);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnThresholdCommand(UINT id);
    afx_msg void OnAttackCommand(UINT id);
    afx_msg void OnReleaseCommand(UINT id) { OnReleaseChanged(static_cast<int>(id) - IDC_SYS_RELEASE); }
    afx_msg void OnMixLeftCommand(UINT id) { OnMixLeft(static_cast<int>(id) - IDC_SYS_MIX_LEFT); }
    afx_msg void OnMixRightCommand(UINT id) { OnMixRight(static_cast<int>(id) - IDC_SYS_MIX_RIGHT); }
    afx_msg void OnMixChoiceCommand(UINT id) { OnMixSelect(static_cast<int>(id) - IDC_SYS_MIX_CHOICE); }
    afx_msg void OnInfoFocusLost();
    afx_msg void OnPasswordFocusLost();
    DECLARE_MESSAGE_MAP()

private:
    CKTV_OutData& Output(int i) const;
    // The other members of output i's link group show their record again
    // in the one control the edit was made in.
    template <class Reload>
    void ReloadLinked(int i, Reload reload);
    void EnableOnlineControls();
    // The two lines as the edits hold them, sent; false when not sent.
    bool UpdateInfo();
    void ToggleMix(CXPButton& button, int i, void (CKTV_OutData::*setOff)(int));
    // The entered password through the lock button or its close variant.
    void RunLock(LockEditAfter (*run)(const CString&, CSystemItemSends&));
    // The password edit as the lock decision left it.
    void AfterLock(LockEditAfter after, BOOL wasModified);
    void HandleEnter(int id);

    CKTV_Data& m_data;
    CSystemItemSends& m_sends;

    std::array<CNumEdit, kSystemPageOutputs> m_thresholdEdits;
    std::array<CNumSpin, kSystemPageOutputs> m_thresholdSpins;
    std::array<CNumEdit, kSystemPageOutputs> m_attackEdits;
    std::array<CNumSpin, kSystemPageOutputs> m_attackSpins;
    std::array<CComboBox, kSystemPageOutputs> m_releases;
    std::array<CXPButton, kSystemPageOutputs> m_mixLeft;
    std::array<CXPButton, kSystemPageOutputs> m_mixRight;
    std::array<CComboBox, kSystemPageOutputs> m_mixChoices;
    std::array<CFontStatic, kCaptionCount> m_captions;
    std::array<CSxGroupBox, 8> m_groups;
    CComboBox m_backlight;
    CComboBox m_source;
    CNumEdit m_noiseEdit;
    CNumSpin m_noiseSpin;
    CChEnEdit m_firstLine;
    CChEnEdit m_secondLine;
    CPassWordEdit m_password;

    // The lines as entered (the centring is added only where they are stored).
    CString m_firstText;
    CString m_secondText;
    CString m_passwordText;
};
