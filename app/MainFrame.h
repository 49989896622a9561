#pragma once
// The main window: a fixed multiple-document frame at the screen's corner,
// 1260 by 725 pixels, that cannot be maximised or resized, holding the child
// frame with the main view. Closing it stops the link worker before any
// window goes; nothing is saved. It also carries the start-screen commands,
// which nothing in the program sends.

#include "platform/ui/CMDIFrameWnd.h"

class CChildFrame;
class CDocument;

constexpr UINT ID_START_MODE1 = 8000;
constexpr UINT ID_START_MODE2 = 8300;
constexpr UINT ID_SHOW_CAPTION_VIEW = 32774;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Restoring or maximising puts the model name back into the caption.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnStartMode1();
    afx_msg void OnStartMode2();
    afx_msg void OnShowCaptionView();
    DECLARE_MESSAGE_MAP()

private:
    // Start screen: the active document closes, and a new one opens with a
    // child frame showing the view class, updated but not yet shown (null
    // when that fails).
    void CloseActiveDocument();
    CChildFrame* OpenStartDocument(const CRuntimeClass* viewClass);
    void StartMode(int mode);
    void ShowModelName();
};
