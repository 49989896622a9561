#include "platform/ui/WindowHost.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <typeinfo>
#include <unordered_map>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/HandleTable.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/Wnd.h"

namespace {

std::atomic<std::uint64_t> g_creationCounter{0};

// A cross cast from QObject to WindowHost walks the whole (deep) class tree and
// compares class names; window searches make it hundreds of thousands of
// times. Whether a class is a window, and where its WindowHost part lies, is
// the same for every object of the class, so it is worked out once per class.
WindowHost* AsWindowHost(QObject* object)
{
    constexpr std::ptrdiff_t kNotAWindow = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*object);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        WindowHost* host = dynamic_cast<WindowHost*>(object);
        const std::ptrdiff_t offset =
            host ? reinterpret_cast<char*>(host) - reinterpret_cast<char*>(object) : kNotAWindow;
        found = offsets.emplace(type, offset).first;
    }
    if (found->second == kNotAWindow)
        return nullptr;
    return reinterpret_cast<WindowHost*>(reinterpret_cast<char*>(object) + found->second);
}

WindowHost* AsChildWindow(QObject* object)
{
    WindowHost* host = AsWindowHost(object);
    return host && host->IsLive() && host->IsChildWindow() ? host : nullptr;
}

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
        if (auto* host = AsWindowHost(const_cast<QObject*>(object)))
            return host->IsLive() ? host : nullptr;
        if (auto* widget = qobject_cast<const QWidget*>(object); widget && widget->isWindow())
            return nullptr;
    }
    return nullptr;
}

std::vector<WindowHost*> ChildHosts(const WindowHost& parent)
{
    std::vector<WindowHost*> children;
    for (QObject* object : parent.Widget()->children())
        if (WindowHost* host = AsChildWindow(object))
            children.push_back(host);
    std::sort(children.begin(), children.end(),
              [](const WindowHost* a, const WindowHost* b) { return a->CreationOrder() < b->CreationOrder(); });
    return children;
}

WindowHost* FirstChildWithId(const WindowHost& parent, int id)
{
    WindowHost* first = nullptr;
    for (QObject* object : parent.Widget()->children())
        if (WindowHost* host = AsChildWindow(object);
            host && host->id == id && (!first || host->CreationOrder() < first->CreationOrder()))
            first = host;
    return first;
}
