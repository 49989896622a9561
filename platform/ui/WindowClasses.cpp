/*
 * Keeps one process-wide table of window classes, filled with the built-in ones on first use and
 * searched from front to back. Registering either overwrites the entry of the same name or appends
 * a new one. AfxRegisterWndClass derives a name from its arguments, so that equal arguments find
 * the class made earlier.
 */
#include "platform/ui/WindowClasses.h"

#include <QString>

#include <deque>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/Wnd.h"

const char* const kPlainWindowClass = "AfxWnd";

namespace {

// A deque, because appending leaves its elements where they are: the pointers FindWindowClass
// handed out stay valid when more classes are registered.
std::deque<WindowClass>& Classes()
{
    static std::deque<WindowClass> classes = BuiltInWindowClasses();
    return classes;
}

// 1 when equal without case, 0 when not, -1 when a character is not ASCII.
int SameAsciiName(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const auto ca = static_cast<unsigned char>(*a);
        const auto cb = static_cast<unsigned char>(*b);
        if (ca >= 0x80 || cb >= 0x80)
            return -1;
        // Only A to Z are shifted, so "EDIT" and "Edit" match: 'D' (68) becomes 'd' (100).
        const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (fold(ca) != fold(cb))
            return 0;
        if (!ca)
            return 1;
    }
}

// Class names are compared without case; the plain ASCII names of nearly every
// class need no conversion for it.
bool SameName(const CString& a, LPCTSTR b)
{
    if (const int same = SameAsciiName(a.c_str(), b); same >= 0)
        return same == 1;
    return QString::fromUtf8(a.c_str()).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

const WindowClass* FindWindowClass(LPCTSTR name)
{
    if (!name || !*name)
        name = kPlainWindowClass;
    for (const WindowClass& windowClass : Classes()) {
        if (SameName(windowClass.name, name))
            return &windowClass;
    }
    return nullptr;
}

void RegisterWindowClass(WindowClass windowClass)
{
    for (WindowClass& existing : Classes()) {
        if (SameName(existing.name, windowClass.name)) {
            // Overwriting in place keeps the entry's address, so a pointer found earlier now sees
            // the new traits.
            existing = std::move(windowClass);
            return;
        }
    }
    Classes().push_back(std::move(windowClass));
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    const CString name = CString::Formatted("Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                                            static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    if (const WindowClass* existing = FindWindowClass(name))
        return existing->name.c_str();
    // Starting from a copy of the plain class brings along its makeWidget and makeObject; only the
    // traits set below differ.
    WindowClass windowClass = *FindWindowClass(kPlainWindowClass);
    windowClass.name = name;
    windowClass.style = nClassStyle;
    windowClass.hasCursor = hCursor != nullptr;
    windowClass.cursor = hCursor;
    windowClass.background = hbrBackground;
    RegisterWindowClass(windowClass);
    // The name is read back from the table because the local copy, with its characters, is gone
    // after the return.
    return FindWindowClass(name)->name.c_str();
}
