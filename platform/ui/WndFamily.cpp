// CWnd: parent, owner, children and the windows of a dialog by id.

#include "platform/ui/Wnd.h"

#include <QWidget>

#include <algorithm>

#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowHost.h"

namespace {

// Gives the window itself as the only entry when it is top-level or its parent has no host, so
// callers can take the front and back without a check in that case.
std::vector<WindowHost*> Siblings(const WindowHost& host)
{
    WindowHost* parent = host.IsChildWindow() ? HostFromWidget(host.Widget()->parentWidget()) : nullptr;
    return parent ? ChildHosts(*parent) : std::vector<WindowHost*>{&const_cast<WindowHost&>(host)};
}

}  // namespace

// A child answers with the window its widget sits in, a pop-up with its owner if that still has a
// host, and any other top-level window with null.
HWND GetParent(HWND hWnd)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host)
        return nullptr;
    if (host->IsChildWindow()) {
        WindowHost* parent = HostFromWidget(host->Widget()->parentWidget());
        return parent ? parent->Handle() : nullptr;
    }
    // A pop-up's parent is its owner.
    return (host->style & WS_POPUP) ? (HostFromHandle(host->owner) ? host->owner : nullptr) : nullptr;
}

BOOL IsWindow(HWND hWnd)
{
    return HostFromHandle(hWnd) != nullptr;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    WindowHost* dialog = HostFromHandle(hDlg);
    if (!dialog)
        return nullptr;
    // The first child made with the id: a dialog's template controls come
    // before any child its code adds later with the same id.
    WindowHost* child = FirstChildWithId(*dialog, nIDDlgItem);
    return child ? child->Handle() : nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    WindowHost* host = HostFromHandle(hWnd);
    return host ? host->id : 0;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    WindowHost* host = Host();
    WindowHost* newParent = pWndNewParent ? pWndNewParent->Host() : nullptr;
    if (!host)
        return nullptr;
    // Read before the change, since afterwards GetParent would give the new parent.
    CWnd* previous = GetParent();
    QWidget* widget = host->Widget();
    // Qt's setParent hides a widget and moves it to (0, 0), so both states are saved here and put
    // back below. isHidden tells the widget's own state; isVisible would also be false when merely
    // an ancestor is hidden.
    const bool visible = !widget->isHidden();
    const QPoint position = widget->pos();
    if (newParent && host->IsChildWindow()) {
        widget->setParent(newParent->Widget());
        widget->move(position);
    } else if (!host->IsChildWindow()) {
        // A top-level window is not moved into the new parent but gets a new owner: the top-level
        // window that holds the given one. Passing a button of a dialog therefore makes the dialog
        // the owner.
        host->owner = newParent ? TopLevelOf(newParent->Handle()) : nullptr;
        ApplyWindowFrame(*host);
    }
    widget->setVisible(visible);
    return previous;
}

CWnd* CWnd::GetOwner() const
{
    WindowHost* host = Host();
    if (!host)
        return nullptr;
    // An owner set explicitly wins; without one that has a CWnd, the parent is the answer.
    if (CWnd* owner = FromHandle(host->owner))
        return owner;
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    WindowHost* host = Host();
    if (!host)
        return;
    host->owner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
    ApplyWindowFrame(*host);
}

// Climbs to the enclosing top-level window and then along the owners until one has none. For a
// button in a dialog owned by a main frame, the search starts at the dialog and returns the frame.
CWnd* CWnd::GetTopLevelParent() const
{
    CWnd* top = FromHandle(TopLevelOf(m_hWnd));
    while (top) {
        CWnd* owner = FromHandle(top->Host()->owner);
        if (!owner)
            break;
        top = owner;
    }
    return top;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    WindowHost* host = Host();
    if (!host)
        return 0;
    // Without a host the result is 0, which a caller cannot tell from a previous id of 0.
    const int previous = host->id;
    host->id = nID;
    return previous;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    WindowHost* host = Host();
    if (!host)
        return nullptr;
    // Owner and first child do not depend on the siblings, so they are answered before that list
    // is built.
    if (nCmd == GW_OWNER)
        return FromHandle(host->owner);
    if (nCmd == GW_CHILD) {
        const std::vector<WindowHost*> children = ChildHosts(*host);
        return children.empty() ? nullptr : FromHandle(children.front()->Handle());
    }
    const std::vector<WindowHost*> siblings = Siblings(*host);
    const auto self = std::find(siblings.begin(), siblings.end(), host);
    switch (nCmd) {
    case GW_HWNDFIRST:
        return FromHandle(siblings.front()->Handle());
    case GW_HWNDLAST:
        return FromHandle(siblings.back()->Handle());
    case GW_HWNDNEXT:
        // There is no wrap-around. Among A, B and C, the next after C and the previous before A
        // are both null.
        return self + 1 < siblings.end() ? FromHandle((*(self + 1))->Handle()) : nullptr;
    case GW_HWNDPREV:
        return self > siblings.begin() ? FromHandle((*(self - 1))->Handle()) : nullptr;
    default:
        return nullptr;
    }
}

// Walks up from pWnd, so any depth of nesting counts, but a window is not its own child. The walk
// ends at the first window that is not a child, so an owned pop-up does not count as a child of
// its owner.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    if (!pWnd)
        return FALSE;
    WindowHost* host = HostFromHandle(pWnd->m_hWnd);
    while (host && host->IsChildWindow()) {
        WindowHost* parent = HostFromWidget(host->Widget()->parentWidget());
        if (parent && parent->Handle() == m_hWnd)
            return TRUE;
        host = parent;
    }
    return FALSE;
}
