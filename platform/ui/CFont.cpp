/*
 * Turns font descriptions into font handles and resolves them to a QFont when one is needed. The
 * Create functions all end in CreateFontIndirect, which gives a private copy of the LOGFONT to a
 * shared FontData. The point size variants first convert their height to logical units.
 */
#include "platform/ui/CFont.h"

#include <cmath>
#include <cstring>

#include "platform/ui/CDC.h"
#include "platform/ui/FontResolve.h"
#include "platform/ui/GdiHandles.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

QFont FontData::Font(double scale) const
{
    // Only the unscaled font is cached, on first use. Other scales are resolved again on each
    // call.
    if (scale == 1.0) {
        if (!m_resolved)
            m_resolved = ResolveLogFont(description);
        return *m_resolved;
    }
    LOGFONT scaled = description;
    // Rounding is to the nearest unit with halves away from zero: a height of -13 at scale 2.5 is
    // -32.5 and becomes -33.
    scaled.lfHeight = static_cast<LONG>(std::lround(description.lfHeight * scale));
    scaled.lfWidth = static_cast<LONG>(std::lround(description.lfWidth * scale));
    return ResolveLogFont(scaled);
}

int FontData::Describe(int size, void* buffer) const
{
    if (!buffer || size < static_cast<int>(sizeof(LOGFONT)))
        return 0;
    std::memcpy(buffer, &description, sizeof(LOGFONT));
    return sizeof(LOGFONT);
}

std::unique_ptr<CGdiObject> FontData::MakeStandIn()
{
    return std::make_unique<CFont>();
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* face)
{
    LOGFONT description{height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                        outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    SetLogFontFace(description, face);
    return CreateFontIndirect(&description);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* description)
{
    if (!description)
        return FALSE;
    LOGFONT copy = *description;
    // A face name that fills the whole array would have no terminator, so the last character is
    // forced to zero.
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Own(std::make_shared<FontData>(copy));
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, const char* face, CDC* dc)
{
    LOGFONT description{};
    // The field holds tenths of a point until CreatePointFontIndirect converts it, so 120 stands
    // for 12 points.
    description.lfHeight = tenthsOfPoint;
    description.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFace(description, face);
    return CreatePointFontIndirect(&description, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* description, CDC* dc)
{
    if (!description)
        return FALSE;
    LOGFONT converted = *description;
    const int dotsPerInch = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Two points are converted and subtracted so that the context's origin cancels out. If DPtoLP
    // maps 0 to 100 and 16 to 116, the height is still 16.
    POINT height[2] = {{0, 0}, {0, PointSizeToHeight(description->lfHeight, dotsPerInch)}};
    if (dc)
        dc->DPtoLP(height, 2);
    // A negative lfHeight asks for the character height rather than the cell height, whatever the
    // direction of the vertical axis.
    converted.lfHeight = -std::abs(height[1].y - height[0].y);
    return CreateFontIndirect(&converted);
}

int CFont::GetLogFont(LOGFONT* description) const
{
    return GetObject(sizeof(LOGFONT), description);
}

CFont::operator HFONT() const
{
    return dynamic_cast<HFONT>(GetSafeHandle());
}

CFont* CFont::FromHandle(HFONT font)
{
    return dynamic_cast<CFont*>(CGdiObject::FromHandle(font));
}
