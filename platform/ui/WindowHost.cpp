#include "platform/ui/WindowHost.h"

#include <algorithm>
#include <atomic>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/HandleTable.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/Wnd.h"

namespace {

std::atomic<std::uint64_t> g_creationCounter{0};

}  // namespace

WindowHost::WindowHost() : m_creationOrder(++g_creationCounter) {}

WindowHost::~WindowHost()
{
    Unregister();
    if (m_window && m_window->m_hWnd)
        m_window->m_hWnd = nullptr;
}

void WindowHost::Register()
{
    if (!m_hwnd)
        m_hwnd = HandleTable::Add(this, &m_serial);
}

void WindowHost::Unregister()
{
    if (!m_hwnd)
        return;
    HandleTable::Remove(m_hwnd);
    m_hwnd = nullptr;
}

void WindowHost::AdoptOwnObject(std::unique_ptr<CWnd> object)
{
    m_ownObject = std::move(object);
    if (m_ownObject) {
        m_ownObject->m_hWnd = m_hwnd;
        if (!m_window)
            m_window = m_ownObject.get();
    }
}

void WindowHost::ApplyStyle()
{
    ApplyWindowFrame(*this);
    // Qt never moves the focus on a click: the window's own button-down
    // handling does, after PreTranslateMessage has seen the press. Tab keeps
    // Qt's choice of a first control when a window is activated.
    Widget()->setFocusPolicy(TakesClickFocus() ? Qt::TabFocus : Qt::NoFocus);
}

void WindowHost::RemoveHooks(const void* owner)
{
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [owner](const MessageHook& hook) { return hook.owner == owner; }),
                hooks.end());
}

bool WindowHost::UsesSurface() const
{
    if (m_surfaceRequested || PaintsItself())
        return true;
    return m_window && m_window->FindMessageEntry(WM_PAINT) != nullptr;
}

WindowHost* HostFromHandle(HWND hwnd)
{
    // Numbers outside the handle range (0, 1 and -1, -2 mean z-order places)
    // never name a window.
    const std::uintptr_t number = HandleNumber(hwnd);
    if (number < 0x10 || number > 0xFFFF)
        return nullptr;
    WindowHost* host = HandleTable::Find(hwnd);
    return host && host->IsLive() ? host : nullptr;
}

WindowHost* HostFromWidget(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (auto* host = dynamic_cast<WindowHost*>(const_cast<QObject*>(object)))
            return host->IsLive() ? host : nullptr;
        if (auto* widget = qobject_cast<const QWidget*>(object); widget && widget->isWindow())
            return nullptr;
    }
    return nullptr;
}

std::vector<WindowHost*> ChildHosts(const WindowHost& parent)
{
    std::vector<WindowHost*> children;
    for (QObject* object : parent.Widget()->children()) {
        auto* host = dynamic_cast<WindowHost*>(object);
        if (host && host->IsLive() && host->IsChildWindow())
            children.push_back(host);
    }
    std::sort(children.begin(), children.end(),
              [](const WindowHost* a, const WindowHost* b) { return a->CreationOrder() < b->CreationOrder(); });
    return children;
}
