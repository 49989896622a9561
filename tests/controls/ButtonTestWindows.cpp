#include "tests/controls/ButtonTestWindows.h"

#include "controls/ButtonBitmaps.h"
#include "controls/XPButton.h"
#include "controls/xSkinButton.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/WindowDC.h"

BEGIN_MESSAGE_MAP(ButtonParent, RecordingParent)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

int ButtonParent::Clicks(int id) const
{
    int clicks = 0;
    for (const PostedMessage& message : Received(WM_COMMAND))
        clicks += message.wParam == MAKEWPARAM(id, BN_CLICKED);
    return clicks;
}

std::vector<PostedMessage> ButtonParent::Received(UINT kind) const
{
    std::vector<PostedMessage> found;
    for (const PostedMessage& message : received)
        if (message.message == kind)
            found.push_back(message);
    return found;
}

LRESULT ButtonParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_XPBUTTON_REPEAT || message == WM_SKINBUTTON_REPEAT)
        received.push_back({message, wParam, lParam});
    return RecordingParent::WindowProc(message, wParam, lParam);
}

BOOL ButtonParent::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, kParentBackground);
    return TRUE;
}

void Bind(CWnd& control, CWnd& parent, LPCTSTR className, LPCTSTR text, DWORD style, const CRect& rect, UINT id)
{
    CWnd maker;
    maker.Create(className, text, style | WS_CHILD | WS_VISIBLE, rect, &parent, id);
    control.SubclassWindow(maker.Detach());
}

bool ShowsBitmap(CWnd& window, UINT bitmapId)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return false;
    BitmapDC pixels(nullptr, bitmap);
    CClientDC shown(&window);
    const CSize size = BitmapSize(bitmapId);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (shown.GetPixel(x, y) != pixels->GetPixel(x, y))
                return false;
    return true;
}

std::vector<DrawRecord> NextPaint(CWnd& window)
{
    CDrawingLog log;
    SetWindowDrawingLog(window.m_hWnd, &log);
    window.Invalidate(FALSE);
    PaintNow(window);
    SetWindowDrawingLog(window.m_hWnd, nullptr);
    return log.Records();
}

DrawRecord PaintedText(CWnd& window, const char* text)
{
    for (const DrawRecord& record : NextPaint(window))
        if ((record.kind == DrawKind::Text || record.kind == DrawKind::FormattedText) && record.text == text)
            return record;
    return DrawRecord{};
}

bool PaintsBitmap(CWnd& window, UINT bitmapId)
{
    PaintNow(window);
    return ShowsBitmap(window, bitmapId);
}

CSize BitmapSize(UINT bitmapId)
{
    CBitmap bitmap;
    bitmap.LoadBitmap(bitmapId);
    return CSize(GetBitmapWidth(bitmap), GetBitmapHeight(bitmap));
}

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}
