#pragma once
// The application object while the program's main view is still to come: it
// honours the registration switches and shows the empty main frame.

#include "platform/ui/CWinApp.h"

class CStartupApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
