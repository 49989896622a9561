#pragma once
// CSpinButtonCtrl: the up-down arrows. A press steps at once and repeats
// while held, by 1, then 5 after two seconds and 20 after five (the usual
// acceleration); each step is first offered to the parent as UDN_DELTAPOS.
// With UDS_ARROWKEYS the Up and Down keys in the buddy window step it too,
// also while the spin itself is hidden.

#include "platform/ui/UpDownMessages.h"
#include "platform/ui/Wnd.h"

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
    int SetBase(int nBase);
    UINT GetBase() const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // The 16-bit forms: GetPos has the position in its low word and a
    // non-zero high word when the buddy's text is no number.
    int SetPos(int nPos);
    int GetPos() const;
    void SetRange(short nLower, short nUpper);
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int nPos);
    int GetPos32(LPBOOL lpbError = nullptr) const;
};
