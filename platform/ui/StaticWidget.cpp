/*
 * Implements the window behind the "Static" class. ClassProc receives the messages; changes of
 * text, style, picture or enabled state only invalidate the window, and a later WM_PAINT draws it
 * through Paint, which picks one of four painters by the style's type bits. Colours and background
 * come from the parent by message, as does the face of an owner-drawn static.
 */
#include "platform/ui/StaticWidget.h"

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ControlNotify.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/Static.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowFonts.h"

namespace {

// Types and ellipses are values within a mask, not single bits, so they are compared with a
// switch, while the remaining styles are tested as flags.
UINT TextFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT | DT_SINGLELINE; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    // Vertical centring works only on a single line, so word wrap is taken out again: SS_CENTER
    // with SS_CENTERIMAGE ends as DT_CENTER, DT_VCENTER and DT_SINGLELINE.
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: format |= DT_END_ELLIPSIS; break;
    case SS_PATHELLIPSIS: format |= DT_PATH_ELLIPSIS; break;
    case SS_WORDELLIPSIS: format |= DT_WORD_ELLIPSIS; break;
    default: break;
    }
    return format;
}

// A type missing from this list goes to PaintShape unless Paint has handled it before, and
// PaintShape draws nothing for a type it does not know.
bool IsTextType(DWORD type)
{
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

}  // namespace

StaticWidget::StaticWidget(QWidget* parent) : HostedWidget<QWidget>(parent)
{
    // Qt then neither clears the widget nor paints what lies under it first, so the pixels come
    // from Paint alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

LRESULT StaticWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Reports the erasing as done without drawing; the background is filled together with the
        // content.
        return TRUE;
    case STM_SETIMAGE:
        // Only bitmaps are held: for another image type both messages answer 0 and leave the
        // picture as it is.
        return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(SetPicture(reinterpret_cast<HBITMAP>(lParam))) : 0;
    case STM_GETIMAGE:
        return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(static_cast<HBITMAP>(m_picture.get())) : 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (WindowHost::style & SS_NOTIFY)
            NotifyParent(*this, message == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        InvalidateWholeWindow(*this);
        return 0;
    default:
        return WindowHost::ClassProc(message, wParam, lParam);
    }
}

// Without SS_NOTIFY the mouse goes to the windows beneath.
void StaticWidget::ApplyStyle()
{
    WindowHost::ApplyStyle();
    // Recomputed at each style change, so setting or clearing SS_NOTIFY later switches the mouse
    // handling too.
    setAttribute(Qt::WA_TransparentForMouseEvents, !(WindowHost::style & SS_NOTIFY));
    InvalidateWholeWindow(*this);
}

void StaticWidget::SetText(const CString& text)
{
    WindowHost::SetText(text);
    InvalidateWholeWindow(*this);
}

// A picture static takes the size of its picture.
HBITMAP StaticWidget::SetPicture(HBITMAP picture)
{
    // Read before the assignment below, which replaces this widget's share of the old picture.
    const HBITMAP previous = m_picture.get();
    m_picture = SharedAs<BitmapData>(picture);
    // Removing the picture with a null handle keeps the present size.
    if (m_picture)
        resize(m_picture->Bounds().size());
    InvalidateWholeWindow(*this);
    return previous;
}

void StaticWidget::Paint()
{
    ScopedWindowDC paint(Handle(), true);
    CDC* dc = paint.Object();
    if (!dc)
        return;
    const DWORD type = Type();
    if (type == SS_OWNERDRAW)
        DrawOwnerItem(paint.Handle());
    else if (type == SS_BITMAP)
        PaintPicture(*dc);
    else if (IsTextType(type))
        PaintText(*dc);
    else
        PaintShape(*dc);
}

void StaticWidget::PaintText(CDC& dc)
{
    const HWND parent = GetParent(Handle());
    // A static without a parent asks itself for the brush. The parent gets the device context too
    // and may set text colours in it, so this must come before the text is drawn.
    auto brush = reinterpret_cast<HBRUSH>(SendMessage(parent ? parent : Handle(), WM_CTLCOLORSTATIC,
                                                      reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(Handle())));
    RECT client{0, 0, width(), height()};
    // With no brush, nothing is filled and the text goes over what is already there.
    if (brush)
        dc.FillRect(&client, CBrush::FromHandle(brush));
    if (CFont* font = WindowFontObject(*this))
        dc.SelectObject(font);
    // Comes after the parent's answer, so that the grey of a disabled static wins over a text
    // colour the parent has set.
    if (!isEnabled())
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(Text(), &client, TextFormat(WindowHost::style));
}

void StaticWidget::PaintShape(CDC& dc)
{
    const RECT client{0, 0, width(), height()};
    switch (Type()) {
    case SS_BLACKRECT: dc.FillSolidRect(&client, GetSysColor(COLOR_3DDKSHADOW)); break;
    case SS_GRAYRECT: dc.FillSolidRect(&client, GetSysColor(COLOR_3DSHADOW)); break;
    case SS_WHITERECT: dc.FillSolidRect(&client, GetSysColor(COLOR_3DHIGHLIGHT)); break;
    // Draw3dRect takes one colour for the top and left edges and one for the bottom and right; the
    // same colour twice gives a plain frame.
    case SS_BLACKFRAME: dc.Draw3dRect(&client, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW)); break;
    case SS_GRAYFRAME: dc.Draw3dRect(&client, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW)); break;
    case SS_WHITEFRAME: dc.Draw3dRect(&client, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DHIGHLIGHT)); break;
    // The etched lines stay two pixels thick whatever the size of the window: a dark row with a
    // light one beneath, or the same in columns for the vertical one.
    case SS_ETCHEDHORZ: dc.Draw3dRect(0, 0, width(), 2, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT)); break;
    case SS_ETCHEDVERT: dc.Draw3dRect(0, 0, 2, height(), GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT)); break;
    case SS_ETCHEDFRAME: dc.Draw3dRect(&client, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT)); break;
    default: break;
    }
}

void StaticWidget::PaintPicture(CDC& dc)
{
    if (!m_picture)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(CBitmap::FromHandle(m_picture.get()));
    const QSize size = m_picture->Bounds().size();
    // A picture 40 wide in a window 100 wide starts at 30. One that is wider than the window gets
    // a negative start and loses about the same on both sides.
    const int x = (WindowHost::style & SS_CENTERIMAGE) ? (width() - size.width()) / 2 : 0;
    const int y = (WindowHost::style & SS_CENTERIMAGE) ? (height() - size.height()) / 2 : 0;
    dc.BitBlt(x, y, size.width(), size.height(), &memory, 0, 0, SRCCOPY);
    // Takes the picture out of the memory context before that context goes, since a bitmap should
    // not stay selected in a context being deleted.
    memory.SelectObject(previous);
}

// Describes the whole client area to the parent, which does the drawing or has it done; without a
// parent nothing is drawn. CStatic::OnChildNotify handles the same message by calling DrawItem.
void StaticWidget::DrawOwnerItem(HDC dc)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(id);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = isEnabled() ? 0 : ODS_DISABLED;
    item.hwndItem = Handle();
    item.hDC = dc;
    // The rectangle starts at 0, 0 because the context passed along is that of the static itself,
    // not of the parent.
    item.rcItem = RECT{0, 0, width(), height()};
    if (const HWND parent = GetParent(Handle()))
        SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
}

// Ties the class name that CStatic::Create passes to two factories: one makes the widget that does
// the work, the other a CStatic object to stand for it.
WindowClass StaticWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "Static";
    windowClass.style = CS_PARENTDC;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new StaticWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CStatic>(); };
    return windowClass;
}
