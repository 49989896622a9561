#pragma once
// A short message in the application's modal message box that closes by
// itself about a second after it opens, as by its OK button. The object is
// a hidden child window of its owner that receives the closing timer.

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

constexpr UINT_PTR TIMER_MSGBOX_CLOSE = 100;
constexpr UINT kMsgBoxCloseMs = 1000;
constexpr UINT kMsgBoxHostId = 1000;
extern const char* const kMsgBoxHostName;

class CMsgBox : public CWnd {
    DECLARE_DYNAMIC(CMsgBox)
public:
    CMsgBox() = default;
    // Creates the host window at once.
    explicit CMsgBox(CWnd* pParent);

    // Creates the host window under the parent, once (a failed creation is not retried).
    void CreateHost(CWnd* pParent);
    // Shows the box and returns when it is closed, with the button that closed it.
    int ShowMessage(const CString& text);

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    int m_bCreated = 0;
    // Set while this object's box is open: the timer closes only that box.
    bool m_bShowing = false;
};
