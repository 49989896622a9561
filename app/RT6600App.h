#pragma once
// The application object: it brings the program up (settings key, language,
// model defaults, shared fonts and brush, the one document template, the
// fixed main frame and the single unnamed document with its main view) and
// shuts it down. Nothing is opened on the device side at start and nothing
// is saved at exit.

#include <cstdint>

#include "platform/ui/CWinApp.h"
#include "platform/ui/Gdiplus.h"

class CRT6600App : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    // The registration switches have nothing to register here: they only end the program.
    BOOL InitATL();
    BOOL CreateMainFrame();
    void ShowMainFrame();

    Gdiplus::GdiplusStartupInput m_gdiplusStartupInput;
    std::uintptr_t m_gdiplusToken = 0;
};
