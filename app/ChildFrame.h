#pragma once
// The program's only child frame: it holds the main view, without system
// menu or border of its own.

#include "platform/ui/CMDIFrameWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
