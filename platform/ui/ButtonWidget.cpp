/*
 * Turns a Qt abstract button into a button control of any BS_ kind. Messages reach ClassProc,
 * which reads or changes the check state, the pressed state and the style; Qt's own signals report
 * presses and clicks, and a click ends in BN_CLICKED to the parent. The kind is read from the
 * style bits each time it is needed, so a change of style takes effect at once. Standard kinds are
 * painted by the Qt style in paintEvent, owner-drawn ones by the parent through WM_DRAWITEM.
 */
#include "platform/ui/ButtonWidget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlNotify.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/WindowDC.h"

ButtonWidget::ButtonWidget(QWidget* parent) : HostedWidget<QAbstractButton>(parent)
{
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
    // Qt repaints the standard kinds itself when they go down or up; an owner-drawn face has to be
    // asked for anew.
    QObject::connect(this, &QAbstractButton::pressed, this, [this] { RedrawOwnerDrawn(); });
    QObject::connect(this, &QAbstractButton::released, this, [this] { RedrawOwnerDrawn(); });
}

bool ButtonWidget::IsCheckKind() const
{
    const DWORD kind = Kind();
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool ButtonWidget::IsRadioKind() const
{
    return Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON;
}

LRESULT ButtonWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return m_check;
    case BM_SETCHECK:
        // Push buttons and group boxes ignore the request, so their check state stays 0.
        if (IsCheckKind() || IsRadioKind()) {
            m_check = static_cast<UINT>(wParam) & 3;
            update();
        }
        return 0;
    case BM_GETSTATE:
        // One word holds all three: a checked button with the focus that is not pressed answers 1
        // | 8 = 9.
        return m_check | (isDown() ? BST_PUSHED : 0) | (hasFocus() ? BST_FOCUS : 0);
    case BM_SETSTATE:
        setDown(wParam != 0);
        RedrawOwnerDrawn();
        return 0;
    case BM_SETSTYLE:
        // Only the low word, the button's own bits, is replaced; the general window bits above
        // stay. For example, style 0x50010000 with wParam 0x0001 becomes 0x50010001.
        WindowHost::style = (WindowHost::style & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFF);
        // The Qt attributes depend on the kind, so they must follow the new style before anything
        // is redrawn.
        ApplyStyle();
        if (lParam)
            InvalidateWholeWindow(*this);
        return 0;
    case BM_CLICK:
        // As a click by the mouse: through the window's own handling.
        SendMessage(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(1, 1));
        // The release is at the same point as the press, since a click counts only when the button
        // is released over itself.
        SendMessage(Handle(), WM_LBUTTONUP, 0, PointToLParam(1, 1));
        return 0;
    case WM_PAINT:
        if (Kind() == BS_OWNERDRAW) {
            DrawOwnerItem();
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        // Reports the background as done, so the base class is not asked to erase it.
        return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The base class deals with the focus change first; the new face is asked for after that.
        WindowHost::ClassProc(message, wParam, lParam);
        RedrawOwnerDrawn();
        return 0;
    default:
        break;
    }
    return WindowHost::ClassProc(message, wParam, lParam);
}

UINT ButtonWidget::DialogCode() const
{
    switch (Kind()) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    // What is left here are the radio kinds and the check boxes; the latter answer plain
    // DLGC_BUTTON.
    default: return IsRadioKind() ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
    }
}

UINT ButtonWidget::ColorRequest() const
{
    const DWORD kind = Kind();
    // Check boxes, radio buttons, group boxes and owner-drawn buttons ask the parent for its
    // static colours; just the two push button kinds ask for button colours.
    return (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
}

// A group box is a frame behind the controls it gathers: it stays at the
// bottom of the order and lets the mouse through.
void ButtonWidget::ApplyStyle()
{
    WindowHost::ApplyStyle();
    const bool group = Kind() == BS_GROUPBOX;
    setAttribute(Qt::WA_TransparentForMouseEvents, group);
    // Qt then does not clear the area before painting, so the owner has to fill the whole
    // rectangle of its button.
    setAttribute(Qt::WA_OpaquePaintEvent, Kind() == BS_OWNERDRAW);
    if (group)
        lower();
    update();
}

void ButtonWidget::SetText(const CString& value)
{
    WindowHost::SetText(value);
    // Qt gets a copy of the text as well, because paintEvent draws text() and not the window's own
    // string.
    setText(QString::fromUtf8(value.c_str()));
    RedrawOwnerDrawn();
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    if (Kind() == BS_GROUPBOX) {
        QStyleOptionGroupBox option;
        option.initFrom(this);
        option.text = text();
        option.subControls = QStyle::SC_GroupBoxFrame | (text().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        option.textAlignment = Qt::AlignLeft;
        option.textColor = palette().color(QPalette::WindowText);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        return;
    }
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    if (hasFocus())
        option.state |= QStyle::State_HasFocus;
    // A check box or radio button with BS_PUSHLIKE looks like a push button and stays sunken while
    // its check state is not 0.
    const bool pushLike = (WindowHost::style & BS_PUSHLIKE) && (IsCheckKind() || IsRadioKind());
    if (isDown() || (pushLike && m_check))
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    if (IsCheckKind() || IsRadioKind())
        option.state |= m_check == BST_CHECKED ? QStyle::State_On
                        : m_check == BST_INDETERMINATE ? QStyle::State_NoChange : QStyle::State_Off;
    if (Kind() == BS_DEFPUSHBUTTON)
        option.features |= QStyleOptionButton::DefaultButton;
    if (pushLike || !(IsCheckKind() || IsRadioKind()))
        painter.drawControl(QStyle::CE_PushButton, option);
    else
        DrawMark(painter, option);
}

// As on Windows, the parent's colours reach the text and the background only:
// the box or circle keeps the system's colours, so that it shows on a parent
// that asks for a transparent background too.
void ButtonWidget::DrawMark(QStylePainter& painter, QStyleOptionButton option)
{
    const bool radio = IsRadioKind();
    QStyleOptionButton mark = option;
    mark.palette = QApplication::palette();
    mark.rect = QWidget::style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                        &option, this);
    painter.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, mark);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the part that all style options share, such as state and palette; the fields
        // special to a focus rectangle keep their defaults.
        focus.QStyleOption::operator=(option);
        focus.rect = QWidget::style()->subElementRect(radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect,
                                             &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // The rectangle may shrink to the label only now: the indicator and focus rectangles above are
    // worked out from that of the whole button. The option is a copy, so the caller's is
    // unchanged.
    option.rect = QWidget::style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                          &option, this);
    painter.drawControl(radio ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel, option);
}

void ButtonWidget::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RedrawOwnerDrawn();
}

// The automatic kinds change their check state, then the parent hears of the click.
void ButtonWidget::Clicked()
{
    switch (Kind()) {
    case BS_AUTOCHECKBOX:
        // An indeterminate box becomes checked, not unchecked.
        m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTO3STATE:
        // Runs through unchecked, checked and indeterminate: 0, 1, 2 and back to 0.
        m_check = (m_check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        CheckAlone();
        break;
    default:
        break;
    }
    update();
    // Comes last: a handler that asks for the check state gets the new one, and no member is used
    // after the parent has run its code.
    NotifyParent(*this, BN_CLICKED);
}

// Makes this the one checked radio button of its group. Other controls in the group are passed
// over, and radio buttons that were not checked are not repainted. The buttons that lose their
// check send no notification.
void ButtonWidget::CheckAlone()
{
    for (WindowHost* member : GroupOf(*this)) {
        auto* button = dynamic_cast<ButtonWidget*>(member);
        if (button && button != this && button->IsRadioKind() && button->m_check) {
            button->m_check = BST_UNCHECKED;
            button->update();
        }
    }
    m_check = BST_CHECKED;
}

// Does nothing for the other kinds, so callers need not test the kind first.
void ButtonWidget::RedrawOwnerDrawn()
{
    if (Kind() == BS_OWNERDRAW)
        InvalidateWindowRegion(*this, QRegion(rect()), false);
}

void ButtonWidget::DrawOwnerItem()
{
    // The context lives until the end of the method and so outlasts the message that carries its
    // handle.
    ScopedWindowDC dc(Handle(), true);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(id);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
    item.hwndItem = Handle();
    item.hDC = dc.Handle();
    item.rcItem = RECT{0, 0, width(), height()};
    // The message is sent, not posted, because item is a local. Without a parent nobody draws the
    // button.
    if (const HWND parent = GetParent(Handle()))
        SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
}

WindowClass ButtonWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "Button";
    windowClass.style = CS_DBLCLKS | CS_PARENTDC;
    // The widget is made as a child of the given Qt parent, which by Qt's rules deletes it along
    // with itself.
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new ButtonWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CButton>(); };
    return windowClass;
}
