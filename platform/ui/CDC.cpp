/*
 * Wraps a device context in a CDC and manages its ownership and drawing state. The context points
 * back to its owning CDC, and attaching, detaching and deleting keep the two in step. Selected
 * objects are held by shared references in the state, so they outlive the CDC objects' own handles
 * while selected. SaveDC and RestoreDC copy that state as a whole, and the small setters swap one
 * field and return the old value.
 */
#include "platform/ui/CDC.h"

#include <utility>

#include "platform/ui/DeviceContext.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Keeps the pointer SelectObject hands out valid when the context held the
// last reference to the object it let go of.
template <typename Handle>
void KeepIfLast(DeviceContext& dc, std::shared_ptr<Handle> handle)
{
    // The caller moves its reference in, so a count of 1 means that neither a C++ object nor a
    // saved state holds the handle any more.
    if (handle && handle.use_count() == 1)
        dc.KeepOrphan(std::move(handle));
}

template <typename Object, typename Handle>
Object* Exchange(DeviceContext* dc, std::shared_ptr<Handle>& slot, CGdiObject* object)
{
    if (!dc || !object)
        return nullptr;
    // An object with no handle, or with one of the wrong kind, leaves the selection as it was and
    // gives null.
    std::shared_ptr<Handle> next = SharedAs<Handle>(object->GetSafeHandle());
    if (!next)
        return nullptr;
    std::shared_ptr<Handle> previous = std::exchange(slot, std::move(next));
    // The C++ object is looked up before previous is moved away; KeepIfLast then keeps the handle
    // alive for the caller, who usually selects it back later.
    Object* previousObject = dynamic_cast<Object*>(previous->Object());
    KeepIfLast(*dc, std::move(previous));
    return previousObject;
}

}  // namespace

CDC::~CDC()
{
    DeleteDC();
}

void CDC::AttachNew(HDC dc)
{
    // A CDC holds one context at a time, so the one it had goes first.
    DeleteDC();
    m_hDC = m_hAttribDC = dc;
    dc->owner = this;
    m_bPrinting = dc->Surface() && dc->Surface()->IsPrinter();
}

BOOL CDC::CreateCompatibleDC(CDC* other)
{
    auto* dc = new DeviceContext();
    if (other && other->m_hDC) {
        // Only the resolution and the drawing log are taken over; colours, modes and selected
        // objects start with the defaults of a new context.
        dc->memoryDotsPerInch = other->m_hDC->DotsPerInch();
        dc->log = other->m_hDC->log;
    }
    AttachNew(dc);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // The members are cleared before the context is deleted, so this CDC never shows a handle that
    // is already gone.
    HDC dc = std::exchange(m_hDC, nullptr);
    m_hAttribDC = nullptr;
    m_bPrinting = FALSE;
    // Only the owner deletes. A CDC that merely refers to the context just forgets it.
    if (dc->owner == this) {
        dc->owner = nullptr;
        delete dc;
    }
    return TRUE;
}

BOOL CDC::Attach(HDC dc)
{
    if (!dc)
        return FALSE;
    // The former owner lets go without deleting, so that the context has one owner at a time.
    if (dc->owner && dc->owner != this)
        dc->owner->Detach();
    AttachNew(dc);
    return TRUE;
}

HDC CDC::Detach()
{
    // The context is not deleted: from here on the caller has to delete it or attach it again.
    HDC dc = std::exchange(m_hDC, nullptr);
    m_hAttribDC = nullptr;
    m_bPrinting = FALSE;
    if (dc && dc->owner == this)
        dc->owner = nullptr;
    return dc;
}

CDC* CDC::FromHandle(HDC dc)
{
    if (!dc)
        return nullptr;
    return dc->owner ? dc->owner : dc->StandIn();
}

BOOL DeleteDC(HDC dc)
{
    if (!dc)
        return FALSE;
    // Goes through the owner so that its handle is cleared too; deleting directly would leave it
    // pointing at freed memory.
    if (dc->owner)
        return dc->owner->DeleteDC();
    delete dc;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen)
{
    return m_hDC ? Exchange<CPen>(m_hDC, m_hDC->state.pen, pen) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return m_hDC ? Exchange<CBrush>(m_hDC, m_hDC->state.brush, brush) : nullptr;
}

CFont* CDC::SelectObject(CFont* font)
{
    return m_hDC ? Exchange<CFont>(m_hDC, m_hDC->state.font, font) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only a memory context draws on a selectable bitmap; for others the call fails and changes
    // nothing.
    if (!m_hDC || !m_hDC->IsMemory())
        return nullptr;
    return Exchange<CBitmap>(m_hDC, m_hDC->state.bitmap, bitmap);
}

int CDC::SelectObject(CRgn* region)
{
    // A region becomes the clip region instead of filling a slot of the state, hence the int
    // result and no former object.
    return SelectClipRgn(region);
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    // The real type of the handle picks the slot. A null handle fails each cast, and a region
    // matches none, so both end in null.
    HGDIOBJ handle = object->GetSafeHandle();
    if (dynamic_cast<HPEN>(handle))
        return m_hDC ? Exchange<CGdiObject>(m_hDC, m_hDC->state.pen, object) : nullptr;
    if (dynamic_cast<HBRUSH>(handle))
        return m_hDC ? Exchange<CGdiObject>(m_hDC, m_hDC->state.brush, object) : nullptr;
    if (dynamic_cast<HFONT>(handle))
        return m_hDC ? Exchange<CGdiObject>(m_hDC, m_hDC->state.font, object) : nullptr;
    if (dynamic_cast<HBITMAP>(handle) && m_hDC && m_hDC->IsMemory())
        return Exchange<CGdiObject>(m_hDC, m_hDC->state.bitmap, object);
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int id)
{
    return SelectObject(CGdiObject::FromHandle(GetStockObject(id)));
}

CPen* CDC::GetCurrentPen() const
{
    return m_hDC ? CPen::FromHandle(m_hDC->state.pen.get()) : nullptr;
}

CBrush* CDC::GetCurrentBrush() const
{
    return m_hDC ? CBrush::FromHandle(m_hDC->state.brush.get()) : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return m_hDC ? CFont::FromHandle(m_hDC->state.font.get()) : nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return m_hDC && m_hDC->state.bitmap ? CBitmap::FromHandle(m_hDC->state.bitmap.get()) : nullptr;
}

int CDC::SaveDC()
{
    if (!m_hDC)
        return 0;
    // The copy shares the selected objects and so keeps them alive while the level exists. Levels
    // count from 1: the first save returns 1.
    m_hDC->saved.push_back(m_hDC->state);
    return static_cast<int>(m_hDC->saved.size());
}

BOOL CDC::RestoreDC(int savedLevel)
{
    if (!m_hDC)
        return FALSE;
    const int count = static_cast<int>(m_hDC->saved.size());
    // -1 means the newest level. With three levels saved, RestoreDC(2) brings back the second and
    // drops it and the third, leaving one.
    const int level = savedLevel == -1 ? count : savedLevel;
    if (level < 1 || level > count)
        return FALSE;
    // The state in use is moved out and the dropped levels are released before the checks below,
    // because those levels may share its objects and would raise the counts.
    DcState current = std::exchange(m_hDC->state, m_hDC->saved[level - 1]);
    m_hDC->saved.resize(level - 1);
    KeepIfLast(*m_hDC, std::move(current.pen));
    KeepIfLast(*m_hDC, std::move(current.brush));
    KeepIfLast(*m_hDC, std::move(current.font));
    KeepIfLast(*m_hDC, std::move(current.bitmap));
    return TRUE;
}

namespace {

// Sets one field of the state and returns its old value; without a context it returns the failure
// value.
template <typename Value>
Value Replace(HDC dc, Value DcState::*member, Value value, Value failed)
{
    return dc ? std::exchange(dc->state.*member, value) : failed;
}

template <typename Value>
Value Read(HDC dc, Value DcState::*member, Value failed)
{
    return dc ? dc->state.*member : failed;
}

}  // namespace

COLORREF CDC::SetTextColor(COLORREF color) { return Replace(m_hDC, &DcState::textColor, color, CLR_INVALID); }
COLORREF CDC::GetTextColor() const { return Read(m_hDC, &DcState::textColor, CLR_INVALID); }
COLORREF CDC::SetBkColor(COLORREF color) { return Replace(m_hDC, &DcState::bkColor, color, CLR_INVALID); }
COLORREF CDC::GetBkColor() const { return Read(m_hDC, &DcState::bkColor, CLR_INVALID); }

int CDC::SetBkMode(int mode)
{
    // 0 stands for failure: an unknown mode is refused and the current one stays.
    return mode == TRANSPARENT || mode == OPAQUE ? Replace(m_hDC, &DcState::bkMode, mode, 0) : 0;
}

int CDC::GetBkMode() const { return Read(m_hDC, &DcState::bkMode, 0); }

int CDC::SetROP2(int mode)
{
    // The modes are consecutive numbers, so a range test covers them.
    return mode >= R2_BLACK && mode <= R2_WHITE ? Replace(m_hDC, &DcState::rop2, mode, 0) : 0;
}

int CDC::GetROP2() const { return Read(m_hDC, &DcState::rop2, 0); }

int CDC::SetStretchBltMode(int mode)
{
    return mode >= BLACKONWHITE && mode <= HALFTONE ? Replace(m_hDC, &DcState::stretchMode, mode, 0) : 0;
}

int CDC::GetStretchBltMode() const { return Read(m_hDC, &DcState::stretchMode, 0); }

int CDC::SetPolyFillMode(int mode)
{
    return mode == ALTERNATE || mode == WINDING ? Replace(m_hDC, &DcState::polyFillMode, mode, 0) : 0;
}

int CDC::GetPolyFillMode() const { return Read(m_hDC, &DcState::polyFillMode, 0); }

CDrawingLog* CDC::GetDrawingLog() const
{
    return m_hDC ? m_hDC->log : nullptr;
}

void CDC::SetDrawingLog(CDrawingLog* log)
{
    if (m_hDC)
        m_hDC->log = log;
}
