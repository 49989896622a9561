#pragma once
// The main frame while the program's main view is still to come: the fixed
// main window of the program, empty.

#include "platform/ui/CMDIFrameWnd.h"

class CEmptyMainFrame : public CMDIFrameWnd {
public:
    // At the screen's corner, 1260 by 725 pixels, without maximise box or sizing border.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
