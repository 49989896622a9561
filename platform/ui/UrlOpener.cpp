/*
 * Opens a URL through the installed opener if there is one, otherwise through Qt's desktop
 * services.
 */
#include "platform/ui/UrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/ui/Installed.h"

namespace {

Installed<UrlOpener> g_opener;

}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return g_opener.Swap(std::move(opener));
}

bool OpenUrl(const CString& url)
{
    if (const UrlOpener& opener = g_opener.Get())
        return opener(url);
    // StrictMode makes a malformed address invalid instead of letting Qt repair it.
    const QUrl address(QString::fromUtf8(url.c_str()), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}
