/*
 * Hands a path or address to the installed opener, or to the desktop when none is set, and turns
 * the outcome into ShellExecute's numeric codes. The arguments are checked first, so refused calls
 * never reach an opener.
 */
#include "platform/ui/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstring>

#include "platform/ui/Installed.h"

namespace {

Installed<ShellOpener> g_opener;

constexpr std::uintptr_t kHandedOn = 42;
constexpr std::uintptr_t kNoFile = 2;
constexpr std::uintptr_t kNoHandler = 31;

bool OpenOnDesktop(const CString& target)
{
    // fromUserInput takes both kinds of text: an absolute path becomes a file URL, an address
    // stays an address.
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(target.c_str())));
}

}  // namespace

ShellOpener SetShellOpener(ShellOpener opener)
{
    return g_opener.Swap(std::move(opener));
}

HINSTANCE ShellExecute(HWND, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR, int)
{
    if (!lpFile || !*lpFile)
        return reinterpret_cast<HINSTANCE>(kNoFile);
    if (lpOperation && *lpOperation && std::strcmp(lpOperation, "open") != 0)
        return reinterpret_cast<HINSTANCE>(kNoHandler);
    const ShellOpener opener = g_opener.Get();
    const bool opened = opener ? opener(lpFile) : OpenOnDesktop(lpFile);
    return reinterpret_cast<HINSTANCE>(opened ? kHandedOn : kNoHandler);
}
