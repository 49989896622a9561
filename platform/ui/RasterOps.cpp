/*
 * Turns GDI drawing modes and raster operations into Qt composition modes. Both functions are
 * lookups without state: they take a code and a colour and return the mode, the colour to draw
 * with and whether to draw, or read a source, at all. Fixed results such as black, white and
 * inversion put their own colour in place of the given one.
 */
#include "platform/ui/RasterOps.h"

#include "platform/ui/DcConstants.h"

Mix MixForDrawMode(int rop2, COLORREF color)
{
    using M = QPainter::CompositionMode;
    const COLORREF white = RGB(255, 255, 255);
    switch (rop2) {
    case R2_BLACK: return {true, M::CompositionMode_Source, RGB(0, 0, 0)};
    case R2_WHITE: return {true, M::CompositionMode_Source, white};
    case R2_NOP: return {false, M::CompositionMode_Source, color};
    // XOR with white flips every bit of a channel, so the destination is inverted: 0x30 becomes
    // 0xCF. The pen's colour plays no part.
    case R2_NOT: return {true, M::RasterOp_SourceXorDestination, white};
    // The mask clears the top byte that ~ sets, leaving a plain RGB value: 0x0000FF becomes
    // 0xFFFF00.
    case R2_NOTCOPYPEN: return {true, M::CompositionMode_Source, ~color & 0x00FFFFFF};
    case R2_XORPEN: return {true, M::RasterOp_SourceXorDestination, color};
    case R2_NOTXORPEN: return {true, M::RasterOp_NotSourceXorDestination, color};
    case R2_MASKPEN: return {true, M::RasterOp_SourceAndDestination, color};
    case R2_MERGEPEN: return {true, M::RasterOp_SourceOrDestination, color};
    case R2_MASKPENNOT: return {true, M::RasterOp_SourceAndNotDestination, color};
    case R2_MASKNOTPEN: return {true, M::RasterOp_NotSourceAndDestination, color};
    case R2_MERGEPENNOT: return {true, M::RasterOp_SourceOrNotDestination, color};
    case R2_MERGENOTPEN: return {true, M::RasterOp_NotSourceOrDestination, color};
    // NOT (pen AND destination) equals NOT pen OR NOT destination, which is the form Qt offers;
    // the next case is rewritten the same way.
    case R2_NOTMASKPEN: return {true, M::RasterOp_NotSourceOrNotDestination, color};
    case R2_NOTMERGEPEN: return {true, M::RasterOp_NotSourceAndNotDestination, color};
    default: return {true, M::CompositionMode_SourceOver, color};  // R2_COPYPEN
    }
}

BlitMix MixForRasterOp(DWORD rop, COLORREF brushColor)
{
    using M = QPainter::CompositionMode;
    switch (rop) {
    case SRCCOPY: return {true, true, M::CompositionMode_Source, 0};
    case SRCPAINT: return {true, true, M::RasterOp_SourceOrDestination, 0};
    case SRCAND: return {true, true, M::RasterOp_SourceAndDestination, 0};
    case SRCINVERT: return {true, true, M::RasterOp_SourceXorDestination, 0};
    case SRCERASE: return {true, true, M::RasterOp_SourceAndNotDestination, 0};
    case NOTSRCCOPY: return {true, true, M::RasterOp_NotSource, 0};
    case NOTSRCERASE: return {true, true, M::RasterOp_NotSourceAndNotDestination, 0};
    case MERGEPAINT: return {true, true, M::RasterOp_NotSourceOrDestination, 0};
    case PATCOPY: return {true, false, M::CompositionMode_Source, brushColor};
    case PATINVERT: return {true, false, M::RasterOp_SourceXorDestination, brushColor};
    case DSTINVERT: return {true, false, M::RasterOp_SourceXorDestination, RGB(255, 255, 255)};
    case BLACKNESS: return {true, false, M::CompositionMode_Source, RGB(0, 0, 0)};
    case WHITENESS: return {true, false, M::CompositionMode_Source, RGB(255, 255, 255)};
    // An unlisted code comes back with valid false, so callers must test that before using the
    // rest.
    default: return {};
    }
}
