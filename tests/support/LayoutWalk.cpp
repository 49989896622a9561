#include "tests/support/LayoutWalk.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include "platform/ui/DcConstants.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"
#include "res/WindowStyles.h"

namespace {

// One visible control as the walk sees it.
struct Control {
    QWidget* widget = nullptr;
    WindowHost* host = nullptr;  // null for a widget of Qt's own (a message box's parts)
    QRect rect;                  // in window coordinates
    int id = 0;
    std::string className;
    DWORD style = 0;
    QString text;
};

bool IsClass(const Control& c, const char* name) { return c.className == name; }
DWORD ButtonKind(const Control& c) { return c.style & BS_TYPEMASK; }
DWORD StaticKind(const Control& c) { return c.style & SS_TYPEMASK; }

bool IsGroupBox(const Control& c) { return IsClass(c, "Button") && ButtonKind(c) == BS_GROUPBOX; }

bool IsFrameOrFill(const Control& c)
{
    if (!IsClass(c, "Static"))
        return false;
    switch (StaticKind(c)) {
    case SS_BLACKRECT: case SS_GRAYRECT: case SS_WHITERECT: case SS_BLACKFRAME: case SS_GRAYFRAME:
    case SS_WHITEFRAME: case SS_ETCHEDHORZ: case SS_ETCHEDVERT: case SS_ETCHEDFRAME: return true;
    default: return false;
    }
}

// Inside the frame's lines, which are drawn up to 2 px in from its edges.
bool InsideFrame(const Control& frame, const Control& inner)
{
    return frame.rect.adjusted(2, 2, -2, -2).contains(inner.rect);
}

struct DesignedOverlap {
    const char* why;
    bool (*allows)(const Control& a, const Control& b);  // asked in both orders
};

// Overlaps the windows are designed with; every other overlap of two visible
// siblings is a fault.
const DesignedOverlap kDesignedOverlaps[] = {
    // A group box is a frame drawn around the controls it groups, clear of its lines.
    {"group box around its contents",
     [](const Control& a, const Control& b) { return IsGroupBox(a) && InsideFrame(a, b); }},
    // Frames, rules and filled rectangles are drawn behind or around controls.
    {"frame or rule behind controls", [](const Control& a, const Control&) { return IsFrameOrFill(a); }},
    // An up-down control sits against its buddy edit, over its right edge.
    {"spin beside its buddy", [](const Control& a, const Control& b) {
         return IsClass(a, "msctls_updown32") && IsClass(b, "Edit");
     }},
};

bool IsDesigned(const Control& a, const Control& b)
{
    return std::any_of(std::begin(kDesignedOverlaps), std::end(kDesignedOverlaps),
                       [&](const DesignedOverlap& overlap) { return overlap.allows(a, b) || overlap.allows(b, a); });
}

// A frame's view, and a child window shown maximised, cover their parent's client area.
bool FillsParent(const Control& c)
{
    constexpr int kViewPane = 0xE900;  // the id a frame gives its view
    return c.host && (c.id == kViewPane || c.host->maximized || c.widget->isMaximized());
}

QString VisibleText(const Control& c)
{
    // "&x" underlines x and "&&" shows one ampersand, unless the static shows prefixes as they stand.
    if (IsClass(c, "Static") && (c.style & SS_NOPREFIX))
        return c.text;
    if (!IsClass(c, "Static") && !IsClass(c, "Button"))
        return c.text;
    QString shown;
    for (int i = 0; i < c.text.size(); ++i) {
        if (c.text[i] == '&' && i + 1 < c.text.size())
            ++i;
        shown += c.text[i];
    }
    return shown;
}

Control Describe(QWidget& widget, QWidget& window)
{
    Control c;
    c.widget = &widget;
    c.host = dynamic_cast<WindowHost*>(&widget);
    c.rect = QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    if (c.host) {
        c.id = c.host->id;
        c.className = c.host->ClassName();
        c.style = c.host->style;
        c.text = QString::fromUtf8(c.host->Text().c_str());
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        c.className = "QLabel";
        c.text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        c.className = "QButton";
        c.text = button->text();
    } else {
        c.className = widget.metaObject()->className();
    }
    return c;
}

class Walk {
public:
    Walk(QWidget& window, std::string name) : m_window(window), m_name(std::move(name)) {}

    std::vector<LayoutFinding> Run()
    {
        RecordPainting();
        VisitChildren(m_window, QRect(QPoint(0, 0), m_window.size()), true);
        return std::move(m_findings);
    }

private:
    // The children a person sees as controls: the layer's windows, and every
    // part of a window Qt lays out itself (a message box); the inner parts of
    // a layer control (a combo box's edit, a list's header) belong to it.
    std::vector<Control> VisibleChildren(QWidget& parent)
    {
        const bool layerParent = dynamic_cast<WindowHost*>(&parent) != nullptr;
        std::vector<Control> children;
        for (QObject* object : parent.children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget || widget->isWindow() || !widget->isVisibleTo(&m_window))
                continue;
            if (layerParent && !dynamic_cast<WindowHost*>(widget))
                continue;
            children.push_back(Describe(*widget, m_window));
        }
        return children;
    }

    void VisitChildren(QWidget& parent, const QRect& visible, bool parentIsWindow)
    {
        const std::vector<Control> children = VisibleChildren(parent);
        const QRect client(parent.mapTo(&m_window, QPoint(0, 0)), parent.size());
        for (const Control& child : children) {
            if (!child.rect.isEmpty() && !visible.contains(child.rect))
                Add(parentIsWindow ? "outside the window" : "outside its parent's visible client area", child,
                    child.rect, visible);
            if (FillsParent(child) && child.rect != client)
                Add("does not fill its parent's client area", child, child.rect, client);
            CheckText(child);
        }
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j)
                CheckOverlap(children[i], children[j]);
        // What lies in a control nobody sees is reported with that control.
        for (const Control& child : children)
            if (const QRect shown = child.rect & visible; !shown.isEmpty())
                VisitChildren(*child.widget, shown, false);
    }

    void CheckOverlap(const Control& a, const Control& b)
    {
        if (!a.rect.intersects(b.rect) || IsDesigned(a, b))
            return;
        LayoutFinding finding = Finding("overlaps another control", a, a.rect, b.rect);
        finding.otherId = b.id;
        finding.text += " / " + VisibleText(b).toStdString();
        m_findings.push_back(std::move(finding));
    }

    // --- texts ---

    void CheckText(const Control& c)
    {
        if (c.host && c.host->PaintsItself())
            CheckDrawnTexts(c);
        else
            CheckQtText(c);
    }

    // Every line a control's contexts drew lies inside its formatting
    // rectangle and inside the control.
    void CheckDrawnTexts(const Control& c)
    {
        const auto found = m_logs.find(c.widget);
        if (found == m_logs.end())
            return;
        const QRect client(QPoint(0, 0), c.widget->size());
        for (const DrawRecord& record : found->second->Records()) {
            // A picture (a skinned button's face with its caption, a backdrop) drawn whole.
            if (record.kind == DrawKind::Blit)
                CheckPicture(c, ToQRect(record.rect), client);
            if (record.kind == DrawKind::Text && !record.text.IsEmpty())
                CheckTextBox(c, record.text, ToQRect(record.rect), client);
            if (record.kind != DrawKind::FormattedText)
                continue;
            const QRect box = (record.flags & DT_NOCLIP) ? client : ToQRect(record.rect) & client;
            for (const DrawnLine& line : record.lines)
                if (!line.text.IsEmpty())
                    CheckTextBox(c, line.text, QRect(line.topLeft.x, line.topLeft.y, line.width, line.height), box);
        }
    }

    void CheckPicture(const Control& c, const QRect& picture, const QRect& client)
    {
        if (client.adjusted(-1, -1, 1, 1).contains(picture))
            return;
        Add("picture cut by its box", c, picture.translated(c.rect.topLeft()), client.translated(c.rect.topLeft()));
    }

    void CheckTextBox(const Control& c, const CString& text, const QRect& extent, const QRect& box)
    {
        // One pixel of slack: antialiased edges and rounding of the layout.
        if (box.adjusted(-1, -1, 1, 1).contains(extent))
            return;
        LayoutFinding finding = Finding("text cut by its box", c, extent.translated(c.rect.topLeft()),
                                        box.translated(c.rect.topLeft()));
        finding.text = text.c_str();
        m_findings.push_back(std::move(finding));
    }

    // Texts Qt draws, measured in the widget's font.
    void CheckQtText(const Control& c)
    {
        const QString text = VisibleText(c);
        if (text.isEmpty())
            return;
        if (IsClass(c, "QButton")) {
            // Qt's own push button (a message box's): its label needs what it hints.
            if (c.widget->width() < c.widget->minimumSizeHint().width())
                Add("text cut by its box", c, c.rect, QRect(c.rect.topLeft(), c.widget->minimumSizeHint()));
            return;
        }
        const QFontMetrics metrics(c.widget->font());
        const std::optional<TextRoom> room = RoomForText(c, metrics);
        if (!room)
            return;
        const QRect needed =
            room->wraps ? metrics.boundingRect(QRect(0, 0, room->size.width(), 10000), Qt::TextWordWrap, text)
                        : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
        // One pixel of slack, as for drawn texts.
        if (needed.width() <= room->size.width() + 1 && needed.height() <= room->size.height() + 1)
            return;
        Add("text cut by its box", c, QRect(c.rect.topLeft(), needed.size()), QRect(c.rect.topLeft(), room->size));
    }

    struct TextRoom {
        QSize size;
        bool wraps = false;
    };

    static QSize LabelRoom(const Control& c)
    {
        const DWORD kind = ButtonKind(c);
        const bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
        QStyleOptionButton option;
        option.initFrom(c.widget);
        return c.widget->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, c.widget)
            .size();
    }

    // The chosen item stands in the field left of the arrow, one pixel in at either end.
    static std::optional<TextRoom> ComboRoom(const Control& c)
    {
        auto* combo = qobject_cast<QComboBox*>(c.widget);
        if (!combo || combo->isEditable())
            return std::nullopt;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return TextRoom{field.size() - QSize(2, 0), false};
    }

    // The room the control's kind leaves for its text; none for kinds not judged.
    static std::optional<TextRoom> RoomForText(const Control& c, const QFontMetrics& metrics)
    {
        const QSize size = c.widget->size();
        if (IsClass(c, "Button")) {
            const bool wraps = (c.style & BS_MULTILINE) != 0;
            switch (ButtonKind(c)) {
            case BS_GROUPBOX: return TextRoom{QSize(size.width() - 16, metrics.height()), false};
            case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: case BS_3STATE:
            case BS_AUTO3STATE:
                // The box or circle and its gap stand left of the text, as the style lays them out.
                if (!(c.style & BS_PUSHLIKE))
                    return TextRoom{LabelRoom(c), wraps};
                [[fallthrough]];
            default: return TextRoom{size - QSize(6, 2), wraps};
            }
        }
        if (IsClass(c, "ComboBox"))
            return ComboRoom(c);
        if (IsClass(c, "Edit")) {
            auto* line = qobject_cast<QLineEdit*>(c.widget);
            if (!line || (c.style & ES_MULTILINE))
                return std::nullopt;
            // The line edit's frame, text margins and its margin of 2 px
            // left and right and 1 px above and below the line.
            const QMargins margins = line->textMargins();
            const int frame = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            return TextRoom{size - QSize(margins.left() + margins.right() + 2 * frame + 4,
                                         margins.top() + margins.bottom() + 2 * frame + 2),
                            false};
        }
        if (IsClass(c, "QLabel"))
            return TextRoom{size, static_cast<QLabel*>(c.widget)->wordWrap()};
        return std::nullopt;
    }

    // Repaints every layer window of the tree with a drawing log attached.
    void RecordPainting()
    {
        std::vector<WindowHost*> hosts;
        CollectHosts(m_window, hosts);
        for (WindowHost* host : hosts) {
            auto& log = m_logs[host->Widget()];
            log = std::make_unique<CDrawingLog>();
            SetWindowDrawingLog(host->Handle(), log.get());
            InvalidateRect(host->Handle(), nullptr, TRUE);
        }
        m_window.grab();
        for (WindowHost* host : hosts)
            SetWindowDrawingLog(host->Handle(), nullptr);
    }

    static void CollectHosts(QWidget& widget, std::vector<WindowHost*>& hosts)
    {
        if (auto* host = dynamic_cast<WindowHost*>(&widget); host && host->IsLive())
            hosts.push_back(host);
        for (QObject* object : widget.children())
            if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
                CollectHosts(*child, hosts);
    }

    static QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

    LayoutFinding Finding(const char* fault, const Control& c, const QRect& rect, const QRect& bound) const
    {
        return LayoutFinding{m_name, fault, c.id, VisibleText(c).toStdString(), rect, bound, 0};
    }

    void Add(const char* fault, const Control& c, const QRect& rect, const QRect& bound)
    {
        m_findings.push_back(Finding(fault, c, rect, bound));
    }

    QWidget& m_window;
    std::string m_name;
    std::map<QWidget*, std::unique_ptr<CDrawingLog>> m_logs;
    std::vector<LayoutFinding> m_findings;
};

void PutRect(std::ostream& out, const QRect& r)
{
    out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const LayoutFinding& finding)
{
    out << finding.window << ": control " << finding.id << " \"" << finding.text << "\" " << finding.fault << ": ";
    PutRect(out, finding.rect);
    out << (finding.otherId ? " and control " + std::to_string(finding.otherId) + " " : " in ");
    PutRect(out, finding.bound);
    return out;
}

std::vector<LayoutFinding> WalkLayout(QWidget& window, const std::string& name)
{
    return Walk(window, name).Run();
}
