/*
 * Stores a window's font on its host and reads it back, with CWnd's accessors going through
 * WM_SETFONT and WM_GETFONT so that the window procedure takes part.
 */
#include "platform/ui/WindowFonts.h"

#include "platform/ui/CFont.h"
#include "platform/ui/FontResolve.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

void SetWindowFont(WindowHost& host, HFONT font, bool redraw)
{
    host.fontHandle = SharedAs<FontData>(font);
    // For the system font fontHandle stays null while host.font still gets a usable font;
    // WindowFontObject relies on that null to report the system font.
    host.font = host.fontHandle ? DataOf(font)->Font() : ResolveLogFont(SystemFontDescription());
    host.Widget()->setFont(host.font);
    if (redraw)
        if (CWnd* window = CWnd::FromHandle(host.Handle()))
            window->Invalidate(TRUE);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? static_cast<HFONT>(*pFont) : nullptr),
                MAKELPARAM(bRedraw ? 1 : 0, 0));
}

CFont* CWnd::GetFont() const
{
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0));
    return font ? CFont::FromHandle(font) : nullptr;
}

CFont* WindowFontObject(const WindowHost& host)
{
    return host.fontHandle ? CFont::FromHandle(static_cast<HFONT>(host.fontHandle.get())) : nullptr;
}
