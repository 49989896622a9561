/*
 * Turns a template into live windows. BuildDialogWindow creates the dialog hidden, places it if it
 * is a pop-up, stores base units and font in its DialogWindow, then passes the controls one by one
 * to BuildControl. Base units are computed once from the template font and scale dialog and
 * controls alike. The font has to exist before the controls, since each is sent its handle, and
 * group boxes are lowered after the last control. A control that cannot be built takes the whole
 * dialog down with it.
 */
#include "platform/ui/DialogBuilder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/ComboBoxMessages.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/StaticMessages.h"
#include "platform/ui/WindowClasses.h"
#include "platform/ui/Wnd.h"

namespace {

// A pop-up placed at its template position from its owner's client area, or
// centred (DS_CENTER) over the owner or the screen.
QPoint PopupPosition(const DialogTemplate& dialog, const RECT& pixels, CWnd* owner)
{
    const QSize size(pixels.right - pixels.left, pixels.bottom - pixels.top);
    // Only the DS_CENTER branch below reads this area; an ordinary position needs just the owner.
    QRect area;
    if (owner) {
        RECT ownerRect;
        owner->GetWindowRect(&ownerRect);
        // QRect's second corner is inclusive while RECT's right and bottom are exclusive, hence
        // the minus one: edges 100 and 300 become 100..299, still 200 wide.
        area = QRect(QPoint(ownerRect.left, ownerRect.top), QPoint(ownerRect.right - 1, ownerRect.bottom - 1));
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (dialog.style & DS_CENTER)
        return area.center() - QPoint(size.width() / 2, size.height() / 2);
    // Without an owner the template position is used as a screen position unchanged.
    POINT origin{pixels.left, pixels.top};
    if (owner)
        owner->ClientToScreen(&origin);
    return QPoint(origin.x, origin.y);
}

// A picture static names its bitmap in its text ("#382" or "382").
void LoadPicture(HWND control, const DialogControl& item)
{
    if (item.kind != ControlKind::Static || (item.style & SS_TYPEMASK) != SS_BITMAP || !item.text)
        return;
    // One leading '#' is skipped. strtoul gives 0 for text that does not start with a number, so
    // an ordinary caption ends at the zero test below.
    const char* digits = item.text[0] == '#' ? item.text + 1 : item.text;
    const UINT id = static_cast<UINT>(std::strtoul(digits, nullptr, 10));
    if (id == 0)
        return;
    // The static keeps the picture after the object is gone.
    CBitmap picture;
    if (picture.LoadBitmap(id))
        SendMessage(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(static_cast<HBITMAP>(picture)));
}

// Makes one control as a child of the dialog. On false the dialog is left standing, and the caller
// has to destroy it.
bool BuildControl(HWND dialog, const DialogControl& item, DialogBaseUnits base, HFONT font)
{
    const WindowClass* windowClass = FindWindowClass(ControlClassName(item.kind));
    if (!windowClass)
        return false;
    // The far edges are summed in dialog units before the conversion, because each edge is rounded
    // on its own. With base.x 6, x 1 and cx 1 the edges are 2 and 3 pixels, so the control is 1
    // wide; converting cx alone would give 2.
    const RECT pixels = DialogUnitsToPixels(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, base);
    // Until the host adopts it below, this pointer owns the object, so a failed CreateEx frees it
    // on return.
    std::unique_ptr<CWnd> control = windowClass->makeObject();
    const int id = item.id;
    if (!control->CreateEx(item.exStyle, ControlClassName(item.kind), item.text, item.style | WS_CHILD, pixels.left,
                           pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, dialog,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id))))
        return false;
    // The handle is read before the move, which leaves `control` empty.
    const HWND hwnd = control->m_hWnd;
    WindowHost* host = HostFromHandle(hwnd);
    host->AdoptOwnObject(std::move(control));
    // Qt puts a new child above its siblings; lowering each one as it is made leaves the
    // template's first control on top.
    host->Widget()->lower();
    SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The kind is not tested and the message is a combo box's, so a template may give items to
    // combo boxes only.
    for (const char* text : item.items)
        SendMessage(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    LoadPicture(hwnd, item);
    return true;
}

// Each control goes beneath the ones before it, as in the template's order;
// a group box, wherever the template lists it, is the frame behind them all
// (a group box that paints itself would otherwise hide what it gathers).
void LowerGroupBoxes(QWidget& dialog)
{
    // A widget's children can include objects that are no hosted windows; the cast yields null for
    // those.
    for (QObject* child : dialog.children())
        if (auto* host = dynamic_cast<WindowHost*>(child);
            host && QString::fromUtf8(host->ClassName()) == QLatin1String("Button") &&
            (host->style & BS_TYPEMASK) == BS_GROUPBOX)
            host->Widget()->lower();
}

}  // namespace

// BuildControl uses this name both to look up the class and to create the window, so each name
// must be one that FindWindowClass knows.
const char* ControlClassName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button: return "Button";
    case ControlKind::Static: return "Static";
    case ControlKind::Edit: return "Edit";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::ListView: return "SysListView32";
    case ControlKind::TabControl: return "SysTabControl32";
    case ControlKind::UpDown: return "msctls_updown32";
    case ControlKind::Progress: return "msctls_progress32";
    }
    return "Static";
}

bool BuildDialogWindow(CWnd& object, const DialogTemplate& dialog, CWnd* parent)
{
    const DialogBaseUnits base = BaseUnitsOf(dialog.fontFace, dialog.fontPointSize);
    const RECT pixels = DialogUnitsToPixels(RECT{dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy}, base);
    // WS_POPUP wins when a template sets both styles, and a template with neither also becomes a
    // pop-up, as the next line adds the style.
    const bool child = (dialog.style & WS_CHILD) && !(dialog.style & WS_POPUP);
    const DWORD style = child ? dialog.style : (dialog.style | WS_POPUP);
    // A pop-up that names no parent belongs to the main window.
    if (!child && !parent)
        parent = ProgramMainWindow();
    // Created hidden; WS_VISIBLE is applied once the controls exist.
    if (!object.CreateEx(dialog.exStyle, "#32770", dialog.caption, style & ~WS_VISIBLE, pixels.left, pixels.top,
                         pixels.right - pixels.left, pixels.bottom - pixels.top, parent ? parent->m_hWnd : nullptr,
                         reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(child ? dialog.id : 0))))
        return false;
    // Base units and font are kept in the DialogWindow, so a window hosted by anything else cannot
    // go on.
    DialogWindow* window = DialogWindow::FromHandle(object.m_hWnd);
    if (!window) {
        object.DestroyWindow();
        return false;
    }
    // A child stays where CreateEx put it. A pop-up is moved relative to the top-level window of
    // its parent, so naming an inner window as parent still centres over the whole frame.
    if (!child) {
        const QPoint position = PopupPosition(dialog, pixels, parent ? parent->GetTopLevelParent() : nullptr);
        window->Widget()->move(position);
        window->Widget()->setFixedSize(pixels.right - pixels.left, pixels.bottom - pixels.top);
    }
    window->baseUnits = base;
    const LOGFONT description = TemplateFont(dialog.fontFace, dialog.fontPointSize);
    // The font belongs to the dialog's window, so the handle sent to the dialog and its controls
    // stays valid as long as that window does.
    window->templateFont.CreateFontIndirect(&description);
    const auto font = static_cast<HFONT>(window->templateFont);
    object.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const DialogControl& item : dialog.controls) {
        if (!BuildControl(object.m_hWnd, item, base, font)) {
            object.DestroyWindow();
            return false;
        }
    }
    // This has to follow the loop: BuildControl lowers every control, so a group box lowered
    // earlier would end up above the later ones.
    LowerGroupBoxes(*window->Widget());
    return true;
}
