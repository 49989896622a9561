#pragma once
// The layer's side of one window: what the window system keeps per window
// (handle, id, styles, owner, text, timers, tracking, retained surface) and
// the link from the Qt widget to the CWnd that receives its messages. Every
// layer widget is a WindowHost; the control kinds override the class
// procedure, which is what "the default handling" of a message runs.

#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/RetainedSurface.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowTimers.h"

class CWnd;
class FontData;
class QEvent;

class WindowHost {
public:
    WindowHost();
    virtual ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    virtual QWidget* Widget() = 0;
    const QWidget* Widget() const { return const_cast<WindowHost*>(this)->Widget(); }
    // The Qt class's own handling of an event (what "default handling" hands back).
    virtual bool BaseEvent(QEvent* event) = 0;
    // Mouse events of a scroll area arrive on its viewport: their own base path.
    virtual bool BaseViewportEvent(QEvent* event) { return BaseEvent(event); }

    // The window class's own procedure: the processing of every message that
    // no handler took (or that a handler passed on with Default()).
    virtual LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual const char* ClassName() const { return m_className.c_str(); }
    void SetClassName(const CString& name) { m_className = name; }
    // The WM_GETDLGCODE answer of the class.
    virtual UINT DialogCode() const { return 0; }
    // The colour request a Qt-drawn control makes before it paints
    // (WM_CTLCOLORxxx); 0 for none.
    virtual UINT ColorRequest() const { return 0; }
    // Whether the class paints its whole face itself (into the surface).
    virtual bool PaintsItself() const { return true; }
    // Applies the style bits to the widget after they changed.
    virtual void ApplyStyle();
    // Whether a press of the left button gives the window the focus, as the
    // system's controls of the kind take it in their button-down handling.
    virtual bool TakesClickFocus() const { return false; }
    // The text the window holds (WM_GETTEXT) and its change (WM_SETTEXT).
    virtual CString Text() const { return m_text; }
    virtual void SetText(const CString& text);

    // Identity.
    HWND Handle() const { return m_hwnd; }
    std::uint64_t Serial() const { return m_serial; }
    std::uint64_t CreationOrder() const { return m_creationOrder; }
    bool IsLive() const { return m_hwnd != nullptr; }
    // Gives the window a handle; done once the widget is complete.
    void Register();
    // Takes the handle away: messages to it are dropped from now on.
    void Unregister();

    // The object that receives the messages, and the one the layer made for a
    // window it created itself (template controls); subclassing replaces the
    // receiver and unsubclassing returns to the layer's object.
    CWnd* Window() const { return m_window; }
    void SetWindow(CWnd* window) { m_window = window; }
    CWnd* OwnObject() const { return m_ownObject.get(); }
    void AdoptOwnObject(std::unique_ptr<CWnd> object);

    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HWND owner = nullptr;
    LONG_PTR userData = 0;
    bool maximized = false;  // a child shown maximised fills its parent
    // A top-level window given the focus while hidden passes it on when shown.
    HWND focusOnShow = nullptr;
    // The outer size asked for before the frame was known (a top-level window
    // not shown yet has no frame margins): applied again when it is shown.
    std::optional<QSize> outerSizeOnShow;
    QFont font;
    // The font set with WM_SETFONT (kept alive while the window uses it); null: the system font.
    std::shared_ptr<FontData> fontHandle;
    // The window class's background brush (WM_ERASEBKGND); null: no erasing.
    HBRUSH classBackground = nullptr;
    // The cursor the window class shows over the client area (WM_SETCURSOR
    // default); none leaves the cursor as it is.
    std::optional<QCursor> classCursor = QCursor(Qt::ArrowCursor);

    // Procedures put in front of the receiver (as a control subclasses the
    // window it works with, a spin its buddy): the latest runs first; one
    // that returns true has handled the message.
    struct MessageHook {
        const void* owner;
        std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)> run;
    };
    std::vector<MessageHook> hooks;
    void RemoveHooks(const void* owner);

    WindowTimers timers;
    MouseTracking tracking;
    RetainedSurface surface;
    // Set when a WM_PAINT handler asked for the default painting: the Qt
    // widget then paints itself after all.
    bool nativePaintRequested = false;

    bool IsChildWindow() const { return (style & WS_CHILD) && !(style & WS_POPUP); }
    // Whether the window shows its retained surface: the class paints itself,
    // a handler of the receiver paints it, or someone drew into it.
    bool UsesSurface() const;
    void RequestSurface() { m_surfaceRequested = true; }

private:
    HWND m_hwnd = nullptr;
    std::uint64_t m_serial = 0;
    std::uint64_t m_creationOrder = 0;
    CWnd* m_window = nullptr;
    std::unique_ptr<CWnd> m_ownObject;
    CString m_text;
    CString m_className = "AfxWnd";
    bool m_surfaceRequested = false;
};

// The default button-down handling's focus move (see TakesClickFocus).
void TakeClickFocus(WindowHost& host);

// The live window with this handle, or null.
WindowHost* HostFromHandle(HWND hwnd);
// The window at or above this widget (a control's inner Qt parts belong to it).
WindowHost* HostFromWidget(const QObject* widget);
// The live layer windows that are direct children of this one, in creation order.
std::vector<WindowHost*> ChildHosts(const WindowHost& parent);
// The first made of the live child windows with this id, or null.
WindowHost* FirstChildWithId(const WindowHost& parent, int id);
