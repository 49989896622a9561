#include "platform/ui/UpDownWidget.h"

#include <QPainter>
#include <QPolygon>
#include <QTimerEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/ColorQt.h"
#include "platform/ui/ControlNotify.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr int kFirstRepeatDelay = 400;
constexpr int kRepeatInterval = 100;

CString BuddyText(int value, int base, bool thousands)
{
    if (base == 16)
        return CString::Formatted("0x%04X", static_cast<unsigned>(value));
    CString digits = CString::Formatted("%d", value < 0 ? -value : value);
    if (thousands)
        for (int at = digits.GetLength() - 3; at > 0; at -= 3)
            digits.Insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

UpDownWidget::UpDownWidget(QWidget* parent) : HostedWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

UpDownWidget::~UpDownWidget()
{
    SetBuddy(nullptr);
}

LRESULT UpDownWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return Create();
    case UDM_SETRANGE:
        m_upper = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
        m_lower = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
        return 0;
    case UDM_GETRANGE:
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(m_upper), static_cast<WORD>(m_lower)));
    case UDM_SETRANGE32:
        m_lower = static_cast<int>(wParam);
        m_upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = m_lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = m_upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int previous = m_position;
        const int wanted = message == UDM_SETPOS ? static_cast<short>(LOWORD(static_cast<DWORD>(lParam)))
                                                 : static_cast<int>(lParam);
        m_position = std::clamp(wanted, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
        ShowInBuddy();
        return previous;
    }
    case UDM_GETPOS: {
        bool error = false;
        const int position = ReadBuddy(&error);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(position), error ? 1 : 0));
    }
    case UDM_GETPOS32: {
        bool error = false;
        const int position = ReadBuddy(&error);
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
        return position;
    }
    case UDM_SETBUDDY: {
        const HWND previous = m_buddy;
        SetBuddy(reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(m_buddy);
    case UDM_SETBASE: {
        const int previous = m_base;
        if (wParam == 10 || wParam == 16)
            m_base = static_cast<int>(wParam);
        return previous;
    }
    case UDM_GETBASE:
        return m_base;
    case UDM_SETACCEL:
        if (wParam == 0 || !lParam)
            return FALSE;
        m_accel.assign(reinterpret_cast<const UDACCEL*>(lParam), reinterpret_cast<const UDACCEL*>(lParam) + wParam);
        return TRUE;
    case UDM_GETACCEL: {
        const size_t count = std::min<size_t>(wParam, m_accel.size());
        if (lParam)
            std::copy_n(m_accel.begin(), count, reinterpret_cast<UDACCEL*>(lParam));
        return static_cast<LRESULT>(m_accel.size());
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FocusBuddyEdit();
        Press(PartAt(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))));
        return 0;
    case WM_MOUSEMOVE:
        if (m_pressed != Part::None) {
            const bool over = PartAt(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) == m_pressed;
            if (over != m_overPressed) {
                m_overPressed = over;
                InvalidateWindowRegion(*this, QRegion(rect()), false);
            }
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        Release();
        return 0;
    case WM_KEYDOWN:
        if ((WindowHost::style & UDS_ARROWKEYS) && (wParam == VK_UP || wParam == VK_DOWN)) {
            Step(wParam == VK_UP ? 1 : -1, 1);
            return 0;
        }
        break;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return WindowHost::ClassProc(message, wParam, lParam);
}

LRESULT UpDownWidget::Create()
{
    // An automatic buddy is the window made just before the spin.
    if ((WindowHost::style & UDS_AUTOBUDDY) && IsChildWindow())
        if (WindowHost* parent = HostFromWidget(parentWidget())) {
            WindowHost* previous = nullptr;
            for (WindowHost* sibling : ChildHosts(*parent)) {
                if (sibling == this)
                    break;
                previous = sibling;
            }
            if (previous)
                SetBuddy(previous->Handle());
        }
    return 0;
}

// One step: the parent may change or refuse it; the position stays in the
// range (or wraps with UDS_WRAP).
void UpDownWidget::Step(int direction, UINT increment)
{
    const int towardUpper = m_upper >= m_lower ? 1 : -1;
    NMUPDOWN change{};
    change.iPos = m_position;
    change.iDelta = direction * towardUpper * static_cast<int>(increment);
    const HWND self = Handle();
    if (NotifyParent(*this, change.hdr, UDN_DELTAPOS) != 0 || !IsWindow(self))
        return;
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    int next = m_position + change.iDelta;
    if (WindowHost::style & UDS_WRAP) {
        if (next > high)
            next = low;
        else if (next < low)
            next = high;
    }
    next = std::clamp(next, low, high);
    if (next == m_position)
        return;
    m_position = next;
    ShowInBuddy();
    SendScroll(SB_THUMBPOSITION);
}

UINT UpDownWidget::HeldIncrement() const
{
    const qint64 seconds = m_held.isValid() ? m_held.elapsed() / 1000 : 0;
    UINT increment = 1;
    for (const UDACCEL& step : m_accel)
        if (seconds >= static_cast<qint64>(step.nSec))
            increment = step.nInc;
    return increment;
}

UpDownWidget::Part UpDownWidget::PartAt(QPoint point) const
{
    if (!rect().contains(point))
        return Part::None;
    if (WindowHost::style & UDS_HORZ)
        return point.x() < width() / 2 ? Part::Down : Part::Up;
    return point.y() < height() / 2 ? Part::Up : Part::Down;
}

void UpDownWidget::Press(Part part)
{
    if (part == Part::None || !isEnabled())
        return;
    ::SetCapture(Handle());
    m_pressed = part;
    m_overPressed = true;
    m_held.start();
    InvalidateWindowRegion(*this, QRegion(rect()), false);
    Step(part == Part::Up ? 1 : -1, HeldIncrement());
    if (IsLive())
        m_repeat.start(kFirstRepeatDelay, this);
}

// The arrows never hold the focus: a buddy edit takes it, where the steps show.
void UpDownWidget::FocusBuddyEdit()
{
    WindowHost* buddy = HostFromHandle(m_buddy);
    if (buddy && std::strcmp(buddy->ClassName(), "Edit") == 0)
        TakeClickFocus(*buddy);
}

void UpDownWidget::Release()
{
    if (m_pressed == Part::None)
        return;
    m_pressed = Part::None;
    m_repeat.stop();
    m_held.invalidate();
    if (GetCapture() == Handle())
        ReleaseCapture();
    InvalidateWindowRegion(*this, QRegion(rect()), false);
    SendScroll(SB_ENDSCROLL);
}

void UpDownWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_repeat.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_repeat.start(kRepeatInterval, this);
    if (m_pressed != Part::None && m_overPressed)
        Step(m_pressed == Part::Up ? 1 : -1, HeldIncrement());
}

// The buddy gets the arrow keys (UDS_ARROWKEYS) through a procedure put in
// front of its own, as the system subclasses it.
void UpDownWidget::SetBuddy(HWND buddy)
{
    if (WindowHost* old = HostFromHandle(m_buddy))
        old->RemoveHooks(this);
    m_buddy = buddy;
    WindowHost* host = HostFromHandle(buddy);
    if (!host)
        return;
    const HWND self = Handle();
    host->hooks.push_back({this, [self, buddy](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        auto* spin = dynamic_cast<UpDownWidget*>(HostFromHandle(self));
        if (!spin || !(spin->WindowHost::style & UDS_ARROWKEYS))
            return false;
        if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
            spin->Step(wParam == VK_UP ? 1 : -1, 1);
            result = 0;
            return true;
        }
        if (message == WM_GETDLGCODE) {
            CWnd* window = CWnd::FromHandle(buddy);
            result = static_cast<LRESULT>((window ? window->WindowProc(message, wParam, lParam) : 0) | DLGC_WANTARROWS);
            return true;
        }
        return false;
    }});
    AlignToBuddy();
    ShowInBuddy();
}

// UDS_ALIGNRIGHT / UDS_ALIGNLEFT: the spin sits at that edge of its buddy,
// which gives up the room.
void UpDownWidget::AlignToBuddy()
{
    WindowHost* buddy = HostFromHandle(m_buddy);
    if (!buddy || !(WindowHost::style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !buddy->IsChildWindow())
        return;
    QWidget* other = buddy->Widget();
    const QRect area = other->geometry();
    const int spinWidth = std::min(width(), area.width());
    if (WindowHost::style & UDS_ALIGNRIGHT) {
        other->setGeometry(area.adjusted(0, 0, -spinWidth, 0));
        setGeometry(area.right() + 1 - spinWidth, area.top(), spinWidth, area.height());
    } else {
        other->setGeometry(area.adjusted(spinWidth, 0, 0, 0));
        setGeometry(area.left(), area.top(), spinWidth, area.height());
    }
}

void UpDownWidget::ShowInBuddy()
{
    if (!(WindowHost::style & UDS_SETBUDDYINT))
        return;
    if (CWnd* buddy = CWnd::FromHandle(m_buddy))
        buddy->SetWindowText(BuddyText(m_position, m_base, !(WindowHost::style & UDS_NOTHOUSANDS)));
}

// With UDS_SETBUDDYINT the buddy's text is the position (the user may have typed it).
int UpDownWidget::ReadBuddy(bool* error) const
{
    *error = false;
    CWnd* buddy = CWnd::FromHandle(m_buddy);
    if (!(WindowHost::style & UDS_SETBUDDYINT) || !buddy)
        return m_position;
    CString text;
    buddy->GetWindowText(text);
    text.Remove(',');
    text.Trim();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, m_base == 16 ? 16 : 10);
    *error = text.IsEmpty() || (end && *end != '\0');
    return *error ? m_position : static_cast<int>(value);
}

void UpDownWidget::SendScroll(WORD code)
{
    const HWND parent = GetParent(Handle());
    if (parent)
        SendMessage(parent, (WindowHost::style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                    MAKEWPARAM(code, static_cast<WORD>(m_position)), reinterpret_cast<LPARAM>(Handle()));
}

void UpDownWidget::Paint()
{
    QPainter painter(&surface.image);
    painter.setClipRegion(surface.paintRegion);
    const QColor face = ToQColor(GetSysColor(COLOR_BTNFACE));
    const QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const QColor arrow = ToQColor(GetSysColor(isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const bool horizontal = WindowHost::style & UDS_HORZ;
    const QRect first = horizontal ? QRect(0, 0, width() / 2, height()) : QRect(0, 0, width(), height() / 2);
    const QRect second = horizontal ? QRect(width() / 2, 0, width() - width() / 2, height())
                                    : QRect(0, height() / 2, width(), height() - height() / 2);
    const Part firstPart = horizontal ? Part::Down : Part::Up;
    for (const auto& [half, part] : {std::pair{first, firstPart}, std::pair{second, firstPart == Part::Up ? Part::Down : Part::Up}}) {
        const bool sunken = m_pressed == part && m_overPressed;
        painter.fillRect(half, face);
        painter.setPen(sunken ? shadow : light);
        painter.drawLine(half.topLeft(), half.topRight());
        painter.drawLine(half.topLeft(), half.bottomLeft());
        painter.setPen(sunken ? light : shadow);
        painter.drawLine(half.bottomLeft(), half.bottomRight());
        painter.drawLine(half.topRight(), half.bottomRight());
        const QPoint c = half.center() + (sunken ? QPoint(1, 1) : QPoint());
        const int s = std::max(2, std::min(half.width(), half.height()) / 4);
        QPolygon triangle;
        if (part == Part::Up && !horizontal)
            triangle << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2) << QPoint(c.x(), c.y() - s / 2);
        else if (part == Part::Down && !horizontal)
            triangle << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2) << QPoint(c.x(), c.y() + s / 2);
        else if (part == Part::Up)
            triangle << QPoint(c.x() - s / 2, c.y() - s) << QPoint(c.x() - s / 2, c.y() + s) << QPoint(c.x() + s / 2, c.y());
        else
            triangle << QPoint(c.x() + s / 2, c.y() - s) << QPoint(c.x() + s / 2, c.y() + s) << QPoint(c.x() - s / 2, c.y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(arrow);
        painter.drawPolygon(triangle);
    }
}

WindowClass UpDownWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "msctls_updown32";
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new UpDownWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CSpinButtonCtrl>(); };
    return windowClass;
}
