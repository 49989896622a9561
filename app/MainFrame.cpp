#include "app/MainFrame.h"

#include "app/PresetWindow.h"
#include "app/RT6600View.h"
#include "controls/GraphViewFlags.h"
#include "model/SharedStrings.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_START_MODE1, OnStartMode1)
    ON_COMMAND(ID_START_MODE2, OnStartMode2)
    ON_COMMAND(ID_SHOW_CAPTION_VIEW, OnShowCaptionView)
END_MESSAGE_MAP()

namespace {

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 725;

}  // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.x = 0;
    cs.y = 0;
    cs.cx = kFrameWidth;
    cs.cy = kFrameHeight;
    cs.style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // No toolbar and no status bar: the main view fills the window.
    return CMDIFrameWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIFrameWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MAXIMIZED && nType != SIZE_RESTORED)
        return;
    // The preset recall window stands in for the main window while it is open.
    if (nType == SIZE_RESTORED && g_presetWindow)
        ShowWindow(SW_HIDE);
    if (g_deviceMode == 1 || g_deviceMode == 2)
        ShowModelName();
}

void CMainFrame::OnClose()
{
    // The worker posts to the view and reads the records: it ends before they go.
    if (g_mainView)
        g_mainView->StopIoWorker(0);
    CMDIFrameWnd::OnClose();
}

void CMainFrame::ShowModelName() { SetWindowText(g_modelName.c_str()); }
