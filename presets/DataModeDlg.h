#pragma once
// The stored-data window: its template's groups and buttons, with no
// behaviour of its own yet; nothing opens it.

#include "platform/ui/Dialog.h"

class CDataModeDlg : public CDialog {
public:
    explicit CDataModeDlg(CWnd* pParent = nullptr);
};
