// The slider's bitmaps: loading, transparency masks, masked drawing and painting.

#include <cassert>

#include "controls/BitmapSlider.h"
#include "controls/memdc.h"
#include "platform/ui/CPaintDC.h"

namespace {

// The top byte is set, which colours made with RGB leave at 0, so this cannot clash with a real
// key colour.
constexpr COLORREF kKeyFromPixel = 0xFF000000;

CSize BitmapSize(const CBitmap& bitmap)
{
    // Zeroed first, so the size is 0 by 0 if nothing is filled in.
    BITMAP description{};
    bitmap.GetBitmap(&description);
    return CSize(description.bmWidth, description.bmHeight);
}

void Blit(CDC* pDC, int x, int y, int w, int h, CBitmap* pBitmap, int xSrc, int ySrc, DWORD rop)
{
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* old = source.SelectObject(pBitmap);
    pDC->BitBlt(x, y, w, h, &source, xSrc, ySrc, rop);
    // A bitmap can be selected into only one device context at a time, so it is taken out again
    // for the next user.
    source.SelectObject(old);
}

}  // namespace

BOOL CBitmapSlider::Part::Load(UINT id, UINT activeId, BOOL bTransparent, COLORREF clrTransColor, int iTransPixelX,
                               int iTransPixelY)
{
    // Freeing first lets a part be loaded again and makes each early return below leave it
    // unloaded.
    Free();
    if (id == 0)
        return TRUE;
    if (!bitmap.LoadBitmap(id))
        return FALSE;
    if (bTransparent)
        BuildMask(&bitmap, &mask, clrTransColor, iTransPixelX, iTransPixelY);
    if (activeId != 0) {
        // All or nothing: the normal bitmap and its mask are already there and have to go too.
        if (!activeBitmap.LoadBitmap(activeId)) {
            Free();
            return FALSE;
        }
        if (bTransparent)
            BuildMask(&activeBitmap, &activeMask, clrTransColor, iTransPixelX, iTransPixelY);
        activePresent = TRUE;
        // Both bitmaps are drawn with the same size and source offsets.
        assert(BitmapSize(activeBitmap) == BitmapSize(bitmap));
    }
    transparent = bTransparent;
    loaded = TRUE;
    return TRUE;
}

void CBitmapSlider::Part::Free()
{
    bitmap.DeleteObject();
    mask.DeleteObject();
    activeBitmap.DeleteObject();
    activeMask.DeleteObject();
    activePresent = FALSE;
    loaded = FALSE;
}

CSize CBitmapSlider::Part::Size() const
{
    return BitmapSize(bitmap);
}

BOOL CBitmapSlider::SetChannelBitmaps(UINT nChannelID, UINT nActiveID, BOOL bTransparent, COLORREF clrTransColor,
                                      int iTransPixelX, int iTransPixelY)
{
    if (!m_channel.Load(nChannelID, nActiveID, bTransparent, clrTransColor, iTransPixelX, iTransPixelY))
        return FALSE;
    // Id 0 succeeded by unloading: there is no size to take, so the width and height stay as they
    // were.
    if (!m_channel.loaded)
        return TRUE;
    const CSize size = m_channel.Size();
    m_nWidth = size.cx;
    m_nHeight = size.cy;
    // m_rect, the area OnPaint works in, is filled only here and in SetThumbBitmaps, and only with
    // a window, so one of them has to run once the window exists.
    if (m_hWnd) {
        SetWindowPos(nullptr, 0, 0, m_nWidth, m_nHeight, SWP_NOMOVE | SWP_NOZORDER);
        GetClientRect(&m_rect);
    }
    return TRUE;
}

BOOL CBitmapSlider::SetThumbBitmaps(UINT nThumbID, UINT nActiveID, BOOL bTransparent, COLORREF clrTransColor,
                                    int iTransPixelX, int iTransPixelY)
{
    // The saved background has the old thumb's size. Dropping it makes the next paint create one
    // that fits.
    FreeThumbBackground();
    if (!m_thumb.Load(nThumbID, nActiveID, bTransparent, clrTransColor, iTransPixelX, iTransPixelY))
        return FALSE;
    if (!m_thumb.loaded)
        return TRUE;
    const CSize size = m_thumb.Size();
    m_nThumbWidth = size.cx;
    m_nThumbHeight = size.cy;
    if (m_hWnd)
        GetClientRect(&m_rect);
    // Without a channel the client area serves as the track. A loaded channel's own size takes
    // precedence.
    if (!m_channel.loaded) {
        m_nWidth = m_rect.Width();
        m_nHeight = m_rect.Height();
    }
    assert(m_nThumbWidth <= m_nWidth && m_nThumbHeight <= m_nHeight);
    return TRUE;
}

void CBitmapSlider::BuildMask(CBitmap* pBitmap, CBitmap* pMask, COLORREF clrTransColor, int iTransPixelX,
                              int iTransPixelY)
{
    const CSize size = BitmapSize(*pBitmap);
    pMask->DeleteObject();
    pMask->CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    CDC picture, mask;
    picture.CreateCompatibleDC(nullptr);
    mask.CreateCompatibleDC(nullptr);
    CBitmap* oldPicture = picture.SelectObject(pBitmap);
    CBitmap* oldMask = mask.SelectObject(pMask);
    const COLORREF key =
        clrTransColor == kKeyFromPixel ? picture.GetPixel(iTransPixelX, iTransPixelY) : clrTransColor;
    // Colour to one bit: the source's background colour becomes 1, the rest 0.
    picture.SetBkColor(key);
    mask.BitBlt(0, 0, size.cx, size.cy, &picture, 0, 0, SRCCOPY);
    // Key-coloured pixels to black, so that OR-ing the picture leaves the
    // destination there: picture = NOT (NOT picture OR mask).
    picture.BitBlt(0, 0, size.cx, size.cy, nullptr, 0, 0, DSTINVERT);
    // A one-bit source expands to the target's colours: 1 to its background, set to the key above,
    // 0 to its text colour, black by default. For the key RGB(255, 0, 255) the inverted pixel (0,
    // 255, 0) OR the key is white, which the last inversion turns black. Other pixels come back
    // unchanged.
    picture.BitBlt(0, 0, size.cx, size.cy, &mask, 0, 0, SRCPAINT);
    picture.BitBlt(0, 0, size.cx, size.cy, nullptr, 0, 0, DSTINVERT);
    // Both bitmaps must be out of these contexts before Blit can select them.
    mask.SelectObject(oldMask);
    picture.SelectObject(oldPicture);
}

void CBitmapSlider::DrawMasked(CDC* pDC, int x, int y, int w, int h, CBitmap* pBitmap, CBitmap* pMask, int xSrc,
                               int ySrc)
{
    // The mask goes first: it keeps the destination where the key was and blackens the rest, into
    // which the picture is then OR-ed. This relies on pDC having black text and a white
    // background, the colours the one-bit mask expands to.
    Blit(pDC, x, y, w, h, pMask, xSrc, ySrc, SRCAND);
    Blit(pDC, x, y, w, h, pBitmap, xSrc, ySrc, SRCPAINT);
}

void CBitmapSlider::DrawPart(CDC* pDC, int x, int y, int w, int h, Part& part, BOOL bActive, int xSrc, int ySrc)
{
    // bActive may be set only when the active bitmap is present; both callers check activePresent.
    CBitmap* bitmap = bActive ? &part.activeBitmap : &part.bitmap;
    if (part.transparent)
        DrawMasked(pDC, x, y, w, h, bitmap, bActive ? &part.activeMask : &part.mask, xSrc, ySrc);
    else
        Blit(pDC, x, y, w, h, bitmap, xSrc, ySrc, SRCCOPY);
}

void CBitmapSlider::OnPaint()
{
    CPaintDC dc(this);
    CMemDC memDC(&dc, &m_rect, m_channel.transparent);
    const int pixel = PositionToPixel(m_nPos);

    // No opaque channel covers the last frame in these cases, so its focus rectangle and thumb are
    // undone one by one. m_bFocusRect and m_nThumbBgX tell what there is to undo.
    if (m_bFocusRect && (m_channel.transparent || !m_channel.loaded)) {
        memDC.DrawFocusRect(&m_rect);  // exclusive-or: erases the one drawn before
        m_bFocusRect = FALSE;
    }
    if (m_channel.loaded)
        DrawChannel(&memDC, pixel);
    // Must come before DrawThumb, which saves the background anew: otherwise the old thumb would
    // be saved as part of it.
    if (m_nThumbBgX != -1) {
        RestoreThumbBackground(&memDC);
        m_nThumbBgX = -1;
    }
    // A disabled slider shows its track without a thumb.
    if (m_thumb.loaded && m_bEnable)
        DrawThumb(&memDC, pixel);
    if (m_bDrawFocusRect && m_bFocus && m_bEnable) {
        // Only where the next paint erases it again: an opaque channel shows none.
        if (m_channel.transparent || !m_channel.loaded)
            memDC.DrawFocusRect(&m_rect);
        m_bFocusRect = TRUE;
    }
}

void CBitmapSlider::DrawChannel(CDC* pDC, int nPixel)
{
    // With the centre at pixel 60 of 200, rows 60 to 199 are normal and rows 0 to 59 active. A
    // disabled slider shows the normal track throughout.
    if (m_channel.activePresent && m_bEnable) {
        // Below the thumb the normal track, above it the active one.
        DrawPart(pDC, 0, nPixel, m_nWidth, m_nHeight - nPixel, m_channel, FALSE, 0, nPixel);
        DrawPart(pDC, 0, 0, m_nWidth, nPixel, m_channel, TRUE, 0, 0);
        return;
    }
    DrawPart(pDC, 0, 0, m_nWidth, m_nHeight, m_channel, FALSE, 0, 0);
}

void CBitmapSlider::DrawThumb(CDC* pDC, int nPixel)
{
    const int x = m_nMarginLeft;
    const int y = nPixel - m_nThumbHeight / 2;
    // An opaque channel is redrawn whole at each paint and wipes out the old thumb, so nothing
    // needs saving.
    if (m_channel.transparent || !m_channel.loaded)
        SaveThumbBackground(pDC, x, y);
    DrawPart(pDC, x, y, m_nThumbWidth, m_nThumbHeight, m_thumb, m_bLButtonDown && m_thumb.activePresent, 0, 0);
}

void CBitmapSlider::SaveThumbBackground(CDC* pDC, int x, int y)
{
    // Created once and reused until FreeThumbBackground.
    if (!m_bmThumbBg.GetSafeHandle())
        m_bmThumbBg.CreateCompatibleBitmap(pDC, m_nThumbWidth, m_nThumbHeight);
    CDC saved;
    saved.CreateCompatibleDC(pDC);
    CBitmap* old = saved.SelectObject(&m_bmThumbBg);
    saved.BitBlt(0, 0, m_nThumbWidth, m_nThumbHeight, pDC, x, y, SRCCOPY);
    saved.SelectObject(old);
    // The place is kept with the pixels, since the position may have changed by the next paint. An
    // x other than -1 marks the save as valid.
    m_nThumbBgX = x;
    m_nThumbBgY = y;
}

void CBitmapSlider::RestoreThumbBackground(CDC* pDC)
{
    Blit(pDC, m_nThumbBgX, m_nThumbBgY, m_nThumbWidth, m_nThumbHeight, &m_bmThumbBg, 0, 0, SRCCOPY);
}

void CBitmapSlider::FreeThumbBackground()
{
    m_bmThumbBg.DeleteObject();
    // Keeps the next paint from restoring out of the deleted bitmap.
    m_nThumbBgX = -1;
}

BOOL CBitmapSlider::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the paint covers everything
}
