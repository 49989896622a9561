/*
 * Turns arrow clicks into value changes. Each step arrives in OnDeltaPos, which limits the target,
 * writes it to the buddy and asks m_notifier whether the page hears of it now or at a later tick
 * or release. Set the buddy and its type before calling SetRange32, because m_buddyType is read
 * only there.
 */
#include "controls/NumSpin.h"
#include "controls/NumEditCommand.h"
#include "controls/NumSpinStep.h"
#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/ui/WndMessageMap.h"

BEGIN_MESSAGE_MAP(CNumSpin, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CWnd* CNumSpin::SetBuddy(CWnd* pWndBuddy)
{
    return CSpinButtonCtrl::SetBuddy(pWndBuddy);
}

CWnd* CNumSpin::GetBuddy() const
{
    return CSpinButtonCtrl::GetBuddy();
}

void CNumSpin::GetRange32(int& lower, int& upper) const
{
    CSpinButtonCtrl::GetRange32(lower, upper);
}

void CNumSpin::SetRange32(int lower, int upper)
{
    m_min = lower;
    m_max = upper;
    if (CNumEdit* buddy = NumBuddy()) {
        buddy->SetRange(lower, upper);
        m_buddyType = buddy->GetType();
    }
    CSpinButtonCtrl::SetRange32(lower, upper);
}

int CNumSpin::GetPos()
{
    if (CNumEdit* buddy = NumBuddy())
        m_position = buddy->GetValue();
    return m_position;
}

void CNumSpin::SetPos(int pos)
{
    CNumEdit* buddy = NumBuddy();
    if (pos < m_min || pos > m_max) {
        CString text;
        text.Format("%dID:", buddy ? buddy->GetDlgCtrlID() : 0);
        text += g_langChineseCopy ? "设定Pos错误!" : "Set Pos Error!";
        CoreMessageBox(text, MB_OK);
        return;
    }
    m_position = pos;
    if (buddy)
        buddy->SetValue(pos);
}

int CNumSpin::IsBuddyDirty() const
{
    const CNumEdit* buddy = NumBuddy();
    return buddy ? buddy->IsDirty() : 0;
}

void CNumSpin::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    CNumEdit* buddy = NumBuddy();
    // Typed, not yet committed text counts as the starting point.
    if (IsBuddyDirty())
        GetPos();
    // With a range of 0 to 100, position 99 and delta 5 give 100; the next step up gives 100
    // again, so changed is false.
    const int stepped = SpinStepTarget(m_position, change->iDelta, m_min, m_max);
    const bool changed = stepped != m_position;
    m_position = stepped;
    // The buddy must still hold the value from before the step: StepFrequency compares it with
    // m_position to find the direction. Writing the buddy first would make the two equal and
    // cancel the move along the grid.
    if (buddy && StepsOnFrequencyGrid(m_buddyType))
        StepFrequency(*buddy);
    if (buddy)
        buddy->SetValue(m_position);
    *pResult = 0;  // the control's own position moves as well
    if (m_notifier.Step(changed))
        SendValueCommand(*this);
}

// One step from a grid frequency reaches the neighbouring grid frequency.
void CNumSpin::StepFrequency(CNumEdit& buddy)
{
    SetPos(FrequencyStepTarget(m_position, buddy.GetValue(), m_min, m_max));
}

void CNumSpin::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetTimer(TIMER_SPIN_HOLD, m_holdPeriod);
    // Must precede the base call, which makes the first step: OnDeltaPos has to find the mouse
    // held, or it would notify at once.
    m_notifier.Press();
    // The control makes its first step at once and repeats while held.
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void CNumSpin::OnLButtonUp(UINT nFlags, CPoint point)
{
    KillTimer(TIMER_SPIN_HOLD);
    // Hands out a change made since the last tick, so the final value reaches the page when the
    // button goes up between ticks.
    if (m_notifier.Release())
        SendValueCommand(*this);
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
}

void CNumSpin::OnTimer(UINT_PTR nIDEvent)
{
    // Tick is tested last because it consumes the pending change; another timer's tick must leave
    // it for the hold timer or the release.
    if (nIDEvent == TIMER_SPIN_HOLD && GetParent() && m_notifier.Tick())
        SendValueCommand(*this);
    CSpinButtonCtrl::OnTimer(nIDEvent);
}

// Null without a buddy or when the buddy is not a CNumEdit, so callers test the result.
CNumEdit* CNumSpin::NumBuddy() const
{
    return dynamic_cast<CNumEdit*>(CSpinButtonCtrl::GetBuddy());
}
