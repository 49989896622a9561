#pragma once
// A frame: the window around views, with a title, a menu resource and an
// accelerator table, the active view, and the routing of commands through
// the active view (and its document), the frame itself and the application.
// A key of the accelerator table becomes its command only where some target
// handles that command, so that edits keep their clipboard keys.

#include "platform/ui/CMenu.h"
#include "platform/ui/Wnd.h"
#include "res/AcceleratorTables.h"
#include "res/FrameworkIds.h"

class CDocument;
class CView;
struct CCreateContext;

// Frame styles (in the class-specific bits of the window style).
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;

class CFrameWnd;

// The nearest frame among the window's parents, or null.
CFrameWnd* ParentFrameOf(const CWnd& window);

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame from a resource: its title, menu and accelerators, and
    // with a context its view. False when that fails; a window that failed on
    // its way has deleted the object.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The frame this frame sits in (a child frame's main frame), or null.
    CFrameWnd* GetParentFrame() const { return ParentFrameOf(*this); }
    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The view of the context, as the pane with the given id.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Sends the initial update to the views and shows the frame when asked.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Fits the view into the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Whether some target on the frame's route handles the command.
    BOOL HasCommandHandler(UINT nID);

    const AcceleratorTable& GetAccelerators() const { return m_accelerators; }

protected:
    // Makes the client area's contents: by default the context's view.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    UINT m_nIDResource = 0;
    // The menu loaded with the frame, until SetMenu(nullptr) takes it away.
    CMenu* m_pMenu = nullptr;

private:
    friend class CWnd;
    CView* m_pViewActive = nullptr;
    CMenu m_resourceMenu;
    AcceleratorTable m_accelerators{nullptr, 0};
};
