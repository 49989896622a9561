// CWnd: the menu of a frame and the icons of a top-level window.

#include <QIcon>
#include <QPixmap>
#include <QVariant>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/Icons.h"
#include "platform/ui/WindowHost.h"

namespace {

const char* IconProperty(BOOL big)
{
    return big ? "dspBigIcon" : "dspSmallIcon";
}

}  // namespace

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    auto* frame = dynamic_cast<CFrameWnd*>(this);
    if (!frame || !m_hWnd)
        return FALSE;
    frame->m_pMenu = pMenu;
    return TRUE;
}

CMenu* CWnd::GetMenu() const
{
    const auto* frame = dynamic_cast<const CFrameWnd*>(this);
    return frame ? frame->m_pMenu : nullptr;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    WindowHost* host = Host();
    if (!host)
        return nullptr;
    QWidget* widget = host->Widget();
    const auto previous = reinterpret_cast<HICON>(widget->property(IconProperty(bBigIcon)).value<qulonglong>());
    widget->setProperty(IconProperty(bBigIcon), QVariant::fromValue(static_cast<qulonglong>(reinterpret_cast<std::uintptr_t>(hIcon))));
    // Qt keeps one icon per window: the small one wins, as the caption shows it.
    const HICON shown = GetIcon(FALSE) ? GetIcon(FALSE) : GetIcon(TRUE);
    widget->setWindowIcon(shown ? QIcon(QPixmap::fromImage(IconImage(shown))) : QIcon());
    return previous;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    WindowHost* host = Host();
    if (!host)
        return nullptr;
    return reinterpret_cast<HICON>(host->Widget()->property(IconProperty(bBigIcon)).value<qulonglong>());
}
