// The skin button's set-up: skins, the mask region, colours, repeat and state.

#include "controls/xSkinButton.h"

#include <algorithm>

#include "controls/ButtonBitmaps.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ToolTipCtrl.h"

namespace {

// Compared exactly in CreateRgnFromBitmap, so any other pixel value, however close to white,
// belongs to the shape.
constexpr COLORREF kMaskOutside = RGB(255, 255, 255);

// An id of 0 leaves the bitmap empty, which Loaded later reports as null.
void LoadIf(CBitmap& bitmap, UINT id)
{
    if (id)
        bitmap.LoadBitmap(id);
}

}  // namespace

CxSkinButton::CxSkinButton()
{
    // A positive height asks for a character cell 18 units high, leading included.
    m_font.CreateFont(18, 0, 0, 0, FW_MEDIUM, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial");
    LoadHandCursor(m_handCursor);
}

CxSkinButton::~CxSkinButton() = default;

void CxSkinButton::FreeSkins()
{
    for (CBitmap* skin : {&m_normal, &m_downSkin, &m_disabled, &m_mask, &m_over, &m_focus})
        skin->DeleteObject();
}

void CxSkinButton::SetSkin(UINT normal, UINT down, UINT over, UINT disabled, UINT focus, UINT mask, short drawMode,
                           short edge, short focusMargin)
{
    // Every slot is emptied first, so a skin whose new id is 0 does not linger from an earlier
    // call.
    FreeSkins();
    LoadIf(m_normal, normal);
    LoadIf(m_downSkin, down);
    LoadIf(m_over, over);
    LoadIf(m_focus, focus);
    LoadIf(m_disabled, disabled ? disabled : normal);
    // An out-of-range mode takes the nearest end: 5 becomes SKIN_DRAW_TILE, -1 becomes
    // SKIN_DRAW_NORMAL.
    m_drawMode = std::clamp<short>(drawMode, SKIN_DRAW_NORMAL, SKIN_DRAW_TILE);
    m_edge = edge;
    m_focusMargin = std::max<short>(focusMargin, 0);
    // Runs after m_drawMode is set, because ApplyMask reads it to decide whether to resize the
    // window.
    if (mask)
        ApplyMask(mask);
    // A new shape or size can uncover pixels that belong to the parent, so it repaints too.
    if (CWnd* parent = GetParent())
        parent->Invalidate(TRUE);
}

void CxSkinButton::ApplyMask(UINT maskId)
{
    if (!m_mask.LoadBitmap(maskId))
        return;
    m_region.DeleteObject();
    if (!CreateRgnFromBitmap(m_mask, kMaskOutside, m_region))
        return;
    // The window keeps its own copy of the shape; painting is clipped to it.
    SetWindowRgn(m_region, TRUE);
    // An unstretched skin needs a window of its own size: a 40 x 20 mask makes the button 40 x 20,
    // and its position stays.
    if (m_drawMode == SKIN_DRAW_NORMAL)
        SetWindowPos(nullptr, 0, 0, GetBitmapWidth(m_mask), GetBitmapHeight(m_mask), SWP_NOMOVE | SWP_NOZORDER);
}

BOOL CxSkinButton::CreateRgnFromBitmap(CBitmap& bitmap, COLORREF transparent, CRgn& region)
{
    const int width = GetBitmapWidth(bitmap);
    const int height = GetBitmapHeight(bitmap);
    if (width <= 0 || height <= 0)
        return FALSE;
    BitmapDC pixels(nullptr, bitmap);
    // CombineRgn needs a destination that already exists, so the union starts from an empty
    // region.
    region.CreateRectRgn(0, 0, 0, 0);
    bool any = false;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width;) {
            if (pixels->GetPixel(x, y) == transparent) {
                ++x;
                continue;
            }
            const int start = x;
            // The run ends before x, matching the exclusive right edge of a region: in a row 6
            // wide with pixels 1 to 3 inside, the run is the rectangle (1, y, 4, y + 1).
            while (x < width && pixels->GetPixel(x, y) != transparent)
                ++x;
            CRgn run;
            run.CreateRectRgn(start, y, x, y + 1);
            region.CombineRgn(&region, &run, RGN_OR);
            any = true;
        }
    }
    // An empty shape would hide the button: it stays rectangular instead.
    if (!any)
        region.DeleteObject();
    return any;
}

// Nothing is invalidated here; the new colour shows at the next paint.
COLORREF CxSkinButton::SetTextColor(COLORREF color)
{
    const COLORREF before = m_textColor;
    m_textColor = color;
    return before;
}

// Only stores the setting; the timer starts with the next press in OnLButtonDown.
void CxSkinButton::EnableRepeat(int repeatValue)
{
    m_repeat = true;
    m_repeatValue = repeatValue;
}

void CxSkinButton::ResetState()
{
    m_checked = false;
    m_down = false;
    Invalidate(TRUE);
}

LRESULT CxSkinButton::ReleaseMouse()
{
    if (HoldsCapture()) {
        ReleaseCapture();
        m_down = false;
    }
    Invalidate(TRUE);
    return 0;
}

void CxSkinButton::PreSubclassWindow()
{
    // The kind is read before BS_OWNERDRAW (11) goes in, since that overwrites the type: an
    // automatic radio button is 9, but 9 | 11 is 11, and 11 & 3 is 3, which would read as a check
    // box.
    const DWORD type = GetStyle() & 0xFF;
    if ((type & 3) == 3)
        m_kind = CheckBox;
    else if ((type & 9) == 9)
        m_kind = Radio;
    else
        m_kind = Push;
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

bool CxSkinButton::HoldsCapture() const
{
    return GetCapture() == this;
}

// Over the button means inside its shape, when it has one.
bool CxSkinButton::IsOver(const CPoint& point) const
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
        return false;
    return !m_region.GetSafeHandle() || m_region.PtInRegion(point);
}

// Turns an empty bitmap object into null, so callers can test for a skin and fall back.
CBitmap* CxSkinButton::Loaded(CBitmap& bitmap)
{
    return bitmap.GetSafeHandle() ? &bitmap : nullptr;
}
