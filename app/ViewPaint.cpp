// The main view's backdrop by language and the colour of its dialog area.

#include "app/RT6600View.h"

#include <algorithm>

#include "controls/ButtonBitmaps.h"
#include "controls/DialogBrush.h"
#include "model/SessionFlags.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/ControlColors.h"

void CRT6600View::OnPaint()
{
    CPaintDC dc(this);
    CBitmap& backdrop = g_langChinese ? m_backgroundZh : m_backgroundEn;
    // The backdrop is as large as the frame's outer size, so it covers the
    // client whatever frame the platform draws; only the client is copied.
    CRect client;
    GetClientRect(&client);
    BlitBitmap(dc, backdrop, std::min(GetBitmapWidth(backdrop), client.Width()),
               std::min(GetBitmapHeight(backdrop), client.Height()));
    // Posted: the pages are made after this paint has reached the screen.
    if (!m_hiddenPagesAsked) {
        m_hiddenPagesAsked = true;
        PostMessage(WM_VIEW_HIDDEN_PAGES);
    }
}

HBRUSH CRT6600View::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_DLG)
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}
