/*
 * Makes solid and null brushes as shared BrushData, which Own attaches to the CBrush. The
 * conversions to and from handles check the type and give null for another kind of object.
 */
#include "platform/ui/CBrush.h"

#include "platform/ui/GdiHandles.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

bool BrushData::IsNull() const
{
    return style == BS_NULL;
}

std::unique_ptr<CGdiObject> BrushData::MakeStandIn()
{
    return std::make_unique<CBrush>();
}

CBrush::CBrush(COLORREF color)
{
    CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Own(std::make_shared<BrushData>(BS_SOLID, color));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* description)
{
    // Other styles are refused before Own is called, so the brush keeps what it had. lbHatch is
    // not read.
    if (!description || (description->lbStyle != BS_SOLID && description->lbStyle != BS_NULL))
        return FALSE;
    return Own(std::make_shared<BrushData>(description->lbStyle, description->lbColor));
}

CBrush::operator HBRUSH() const
{
    return dynamic_cast<HBRUSH>(GetSafeHandle());
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return dynamic_cast<CBrush*>(CGdiObject::FromHandle(brush));
}
