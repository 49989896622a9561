#pragma once
// What the link's dialogs share: the program's dialog background and the
// keys that must not close them.
#include "platform/ui/CBrush.h"
#include "platform/ui/Dialog.h"

class CLinkDialog : public CDialog {
public:
    CLinkDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

protected:
    // Enter and Escape only move the focus to the dialog itself, so that they
    // press no button and close nothing. True when the message was such a key.
    bool ParkEnterOrEscape(const MSG* msg);

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
};
