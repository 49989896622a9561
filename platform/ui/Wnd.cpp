// CWnd: creation, attachment (subclassing) and destruction.

#include "platform/ui/Wnd.h"

#include <QWidget>

#include <algorithm>

#include "platform/ui/CursorHandles.h"
#include "platform/ui/FontResolve.h"
#include "platform/ui/WindowClasses.h"
#include "platform/ui/WindowDestruction.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowHost.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

// These hold place numbers, not windows, so Host() gives null for them. The HWND_ values are
// defined earlier through the header and are therefore initialised first.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// Derived parts are already gone here, so virtual calls run CWnd's own versions. A class whose
// overrides must take part in the destruction has to call DestroyWindow before this point.
CWnd::~CWnd()
{
    WindowHost* host = Host();
    if (!host) {
        m_hWnd = nullptr;
        return;
    }
    if (host->OwnObject() == this)
        return;  // the layer's own object goes with its window
    // Another object has become the receiver since, so the window is no longer this object's to
    // destroy.
    if (host->Window() != this) {
        m_hWnd = nullptr;
        return;
    }
    // An object that subclassed a window the layer made gives it back; an
    // object that created its window takes the window with it.
    if (host->OwnObject())
        UnsubclassWindow();
    else
        DestroyWindow();
}

WindowHost* CWnd::Host() const
{
    return HostFromHandle(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host)
        return nullptr;
    // Null is possible for a live window too, when it has neither a receiver nor an object of the
    // layer.
    return host->Window() ? host->Window() : host->OwnObject();
}

// An override may edit the record, and the edited values are used; FALSE refuses the creation.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::PostNcDestroy() {}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*)
{
    // WS_CHILD makes a live parent necessary, unless dwStyle also has WS_POPUP, which turns the
    // window into a top-level one.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Edges become a size: left 10 and right 110 give a width of 100. The id travels in the menu
    // argument.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // One object holds one window at a time; a second creation fails and leaves the first
    // untouched.
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs{};
    cs.lpCreateParams = lpParam;
    cs.hMenu = nIDorHMenu;
    cs.hwndParent = hWndParent;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    if (!PreCreateWindow(cs)) {
        // This may delete the object, so no member is touched afterwards.
        PostNcDestroy();
        return FALSE;
    }
    return CreateWindowFrom(cs);
}

BOOL CWnd::CreateWindowFrom(CREATESTRUCT& cs)
{
    const WindowClass* windowClass = FindWindowClass(cs.lpszClass);
    if (!windowClass)
        return FALSE;
    const DWORD style = static_cast<DWORD>(cs.style);
    // WS_POPUP wins when both bits are set, the same rule as WindowHost::IsChildWindow.
    const bool child = (style & WS_CHILD) && !(style & WS_POPUP);
    WindowHost* parent = HostFromHandle(cs.hwndParent);
    if (child && !parent)
        return FALSE;
    WindowHost* host = windowClass->makeWidget(child ? parent->Widget() : nullptr, cs);
    host->SetClassName(windowClass->name);
    // Visibility and enabling are applied to the widget further down, so their bits are not stored
    // here.
    host->style = style & ~(WS_VISIBLE | WS_DISABLED);
    host->exStyle = cs.dwExStyle;
    host->id = child ? static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu)) : 0;
    // A child's handle may be passed as the parent of a top-level window; its top-level window
    // then becomes the owner.
    host->owner = child ? nullptr : TopLevelOf(cs.hwndParent);
    // Three cases: a class without a cursor clears it, a class with a handle sets it, and a class
    // with a null handle keeps the arrow the host starts with.
    if (!windowClass->hasCursor)
        host->classCursor.reset();
    else if (windowClass->cursor)
        host->classCursor = CursorFromHandle(windowClass->cursor);
    host->classBackground = windowClass->background;
    host->font = ResolveLogFont(SystemFontDescription());
    host->Widget()->setFont(host->font);
    host->Register();
    // Without a handle the widget is useless. m_hWnd is still null here, so the object can try
    // again.
    if (!host->IsLive()) {
        delete host->Widget();
        return FALSE;
    }
    // Linked both ways before WM_CREATE, so that its handler can already use the handle and the
    // host.
    m_hWnd = host->Handle();
    host->SetWindow(this);
    // Qt shows children along with their parent unless they were hidden explicitly.
    host->Widget()->setVisible(false);
    // Comes before the geometry, because the outer size of a top-level window depends on its
    // frame.
    host->ApplyStyle();
    if (child)
        host->Widget()->setGeometry(cs.x, cs.y, std::max(0, cs.cx), std::max(0, cs.cy));
    else
        SetOuterGeometry(*host, cs.x, cs.y, cs.cx, cs.cy, true, true);
    host->Widget()->setEnabled(!(style & WS_DISABLED));
    host->SetText(cs.lpszName ? cs.lpszName : "");
    // -1 from the handler cancels the creation. DestroyWindow may lead to the object deleting
    // itself, so only a constant is returned after it.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The handler may have destroyed the window without returning -1, so the handle is checked
    // again. A child is shown without activation.
    if (m_hWnd && (style & WS_VISIBLE))
        ShowWindow(child ? SW_SHOWNA : SW_SHOW);
    return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    WindowHost* host = Host();
    if (!host)
        return FALSE;
    DestroyWindowTree(*host);
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host || m_hWnd)
        return FALSE;
    m_hWnd = hWnd;
    host->SetWindow(this);
    // Runs after the link is made, so an override can already work with the window.
    PreSubclassWindow();
    // The new receiver may paint itself where the class did not.
    host->Widget()->update();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    WindowHost* host = Host();
    const HWND hwnd = m_hWnd;
    // Gives the messages back to the layer's object. For a window that its own object created
    // there is none, and it stays alive without a receiver.
    if (host && host->Window() == this)
        host->SetWindow(host->OwnObject());
    m_hWnd = nullptr;
    return hwnd;
}
