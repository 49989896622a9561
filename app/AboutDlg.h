#pragma once
// The about box: the model name under a caption in the current language.
// Its command has no menu, key or button left, so the program never shows it.

#include "platform/ui/Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};
