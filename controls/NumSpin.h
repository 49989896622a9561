#pragma once
// The up-down arrows beside a numeric field. The spin keeps its own range and
// position, writes every step into its buddy field, steps frequency fields
// along the frequency grid, and tells its page with the field's command
// notification: at once for a step made without the mouse held, and while
// the mouse is held at most once per tick of a 400 ms timer and once at release.

#include "controls/NumEdit.h"
#include "controls/NumSpinNotifier.h"
#include "platform/ui/SpinButtonCtrl.h"

// The timer that spaces the notifications while the mouse is held.
constexpr UINT_PTR TIMER_SPIN_HOLD = 550;

class CNumSpin : public CSpinButtonCtrl {
public:
    virtual CWnd* SetBuddy(CWnd* pWndBuddy);
    virtual CWnd* GetBuddy() const;
    virtual void GetRange32(int& lower, int& upper) const;
    // Also gives the buddy its range (and so its lower end as value) and
    // takes the buddy's type, which must be set by then.
    virtual void SetRange32(int lower, int upper);
    // The buddy's value, typed text included.
    virtual int GetPos();
    // Inside the range: the position and the buddy's value, without a
    // notification. Outside: a message box and no change.
    virtual void SetPos(int pos);
    virtual int IsBuddyDirty() const;

protected:
    afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // Fetched again at each use: the buddy may change.
    CNumEdit* NumBuddy() const;
    void StepFrequency(CNumEdit& buddy);

    int m_position = 0;
    int m_min = 0;
    int m_max = 0;
    UINT m_holdPeriod = 400;
    NumSpinNotifier m_notifier;
    NumEditType m_buddyType = NET_DELAY_MS;
};
