// The system settings page's handlers: the system settings sent at once, the
// limiter and mix edits into the output records, the information lines and
// the device lock.

#include "editors/CurSYSDlg.h"
#include "editors/InputMixChoice.h"
#include "editors/LinkedOutputs.h"
#include "editors/SystemEditFlags.h"
#include "editors/SystemSettingSends.h"
#include "model/KTV_Data.h"
#include "model/LanguageText.h"
#include "platform/core/MessageBoxHook.h"

void CCurSYSDlg::OnBacklightChanged() { ChangeBacklight(m_backlight.GetCurSel(), m_sends); }

void CCurSYSDlg::OnSourceChanged() { ChangeSource(m_source.GetCurSel(), m_sends); }

void CCurSYSDlg::OnNoiseGateChanged() { m_data.GetMusic(0)->SetNoiseGate(m_noiseSpin.GetPos()); }

template <class Reload>
void CCurSYSDlg::ReloadLinked(int i, Reload reload)
{
    ForEachGroupMember(i, [&](int j, CKTV_OutData&) {
        if (j != i)
            reload(static_cast<size_t>(j), Output(j));
    });
}

void CCurSYSDlg::OnThresholdChanged(int i)
{
    Output(i).SetLimitThreshold(ThresholdSpin(i).GetPos());
    ReloadLinked(i, [this](size_t k, const CKTV_OutData& output) {
        m_thresholdSpins[k].SetPos(output.GetLimitThreshold());
    });
}

void CCurSYSDlg::OnAttackChanged(int i)
{
    Output(i).SetLimitAttack(AttackSpin(i).GetPos());
    ReloadLinked(i, [this](size_t k, const CKTV_OutData& output) { m_attackSpins[k].SetPos(output.GetLimitAttack()); });
}

void CCurSYSDlg::OnReleaseChanged(int i)
{
    const int choice = ReleaseList(i).GetCurSel();
    if (choice < 0)
        return;
    Output(i).SetLimitRelease(choice);
    ReloadLinked(i, [this](size_t k, const CKTV_OutData& output) { m_releases[k].SetCurSel(output.GetLimitRelease()); });
}

void CCurSYSDlg::OnThresholdCommand(UINT id)
{
    const int n = static_cast<int>(id);
    OnThresholdChanged(n < IDC_SYS_THRESHOLD_SPIN ? n - IDC_SYS_THRESHOLD_EDIT : n - IDC_SYS_THRESHOLD_SPIN);
}

void CCurSYSDlg::OnAttackCommand(UINT id)
{
    const int n = static_cast<int>(id);
    OnAttackChanged(n < IDC_SYS_ATTACK_SPIN ? n - IDC_SYS_ATTACK_EDIT : n - IDC_SYS_ATTACK_SPIN);
}

void CCurSYSDlg::ToggleMix(CXPButton& button, int i, void (CKTV_OutData::*setOff)(int))
{
    const int on = button.GetCheck() ? 0 : 1;
    (Output(i).*setOff)(!on);
    button.SetCheck(on);
}

void CCurSYSDlg::OnMixLeft(int i) { ToggleMix(MixLeft(i), i, &CKTV_OutData::SetMicMixOff); }

void CCurSYSDlg::OnMixRight(int i) { ToggleMix(MixRight(i), i, &CKTV_OutData::SetMusicMixOff); }

void CCurSYSDlg::OnMixSelect(int i)
{
    const int choice = MixChoice(i).GetCurSel();
    if (choice < 0)
        return;
    const MixSwitches on = SwitchesForChoice(choice);
    Output(i).SetMicMixOff(!on.firstOn);
    Output(i).SetMusicMixOff(!on.secondOn);
}

void CCurSYSDlg::OnInfoFocusLost()
{
    g_systemEditFlags[EDIT_INFO_TEXT] = g_systemEditFlags[EDIT_INFO_TEXT] || m_firstLine.GetModify() ||
                                        m_secondLine.GetModify();
}

void CCurSYSDlg::OnPasswordFocusLost()
{
    g_systemEditFlags[EDIT_LOCK_PASSWORD] = g_systemEditFlags[EDIT_LOCK_PASSWORD] || m_password.GetModify();
}

bool CCurSYSDlg::UpdateInfo()
{
    m_firstLine.GetWindowText(m_firstText);
    m_secondLine.GetWindowText(m_secondText);
    if (!UpdateInfoText(m_firstText, m_secondText, m_sends))
        return false;
    m_firstLine.SetModify(FALSE);
    m_secondLine.SetModify(FALSE);
    CoreMessageBox(LanguageText{"更新成功!", "Update Success!"}.Pick(), MB_OK);
    return true;
}

void CCurSYSDlg::OnUpdateInfo() { UpdateInfo(); }

bool CCurSYSDlg::UpdateInfoIfModified() { return !g_systemEditFlags[EDIT_INFO_TEXT] || UpdateInfo(); }

void CCurSYSDlg::AfterLock(LockEditAfter after, BOOL wasModified)
{
    switch (after) {
    case LockEditAfter::RefreshTexts:
        RefreshLockTexts();
        break;
    case LockEditAfter::EmptyAndFocus:
        m_password.SetWindowText("");
        m_password.SetFocus();
        break;
    case LockEditAfter::Focus:
        m_password.SetFocus();
        break;
    case LockEditAfter::NotSent:
        m_password.SetModify(wasModified);
        m_password.SetFocus();
        break;
    }
}

void CCurSYSDlg::RunLock(LockEditAfter (*run)(const CString&, CSystemItemSends&))
{
    const BOOL wasModified = m_password.GetModify();
    m_password.SetModify(FALSE);
    m_password.GetWindowText(m_passwordText);
    AfterLock(run(m_passwordText, m_sends), wasModified);
}

void CCurSYSDlg::OnLockButton() { RunLock(&RunLockButton); }

bool CCurSYSDlg::ApplyLockOnClose()
{
    RunLock(&RunLockOnClose);
    return !g_systemEditFlags[EDIT_LOCK_PASSWORD];
}

bool CCurSYSDlg::SaveOnClose()
{
    if (!UpdateInfoIfModified())
        return false;
    return !g_systemEditFlags[EDIT_LOCK_PASSWORD] || ApplyLockOnClose();
}
