#pragma once
// Window classes: the kind of widget behind a class name, with the class's
// cursor and style. The standard control classes ("Button", "Edit", ...) and
// the plain window class are built in; AfxRegisterWndClass adds plain window
// classes with their own cursor.

#include <functional>
#include <memory>

#include "platform/core/CString.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/WindowMessages.h"

class CWnd;
class QWidget;
class WindowHost;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;

struct WindowClass {
    CString name;  // as GetClassName reports it
    UINT style = 0;
    // The cursor over the client area; a class without one leaves the cursor alone.
    bool hasCursor = true;
    HCURSOR cursor = nullptr;  // null with hasCursor: the widget's own (arrow, I-beam)
    HBRUSH background = nullptr;
    // Makes the widget of a new window (a child of parent, or a top-level);
    // some classes choose their widget by the style bits.
    std::function<WindowHost*(QWidget* parent, const CREATESTRUCT& cs)> makeWidget;
    // The object the layer attaches to a window of this class that it
    // creates itself (the controls of a dialog template).
    std::function<std::unique_ptr<CWnd>()> makeObject;
};

// The class by name, ignoring case; null for an unknown name. A null name is
// the plain window class.
const WindowClass* FindWindowClass(LPCTSTR name);
void RegisterWindowClass(WindowClass windowClass);

// A plain window class with these traits; returns its name.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

// The name of the plain window class.
extern const char* const kPlainWindowClass;
