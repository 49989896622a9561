/*
 * Checks block transfers between memory contexts: masked drawing, raster operations, stretching,
 * mirroring and overlapping copies. Sources are mostly painted with a pattern computed from
 * position and seed, so the expected colour of a copied pixel can be computed again from where it
 * came from. Results are read back through Canvas, pixel by pixel and without tolerance.
 */
#include <gtest/gtest.h>

#include "platform/ui/CDC.h"
#include "tests/platform/ui/Canvas.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// A pattern where every pixel differs from its neighbours.
COLORREF Pattern(int x, int y, int seed)
{
    // The mask keeps each channel within a byte. With seed 5, (0, 0) gives 5, 15, 35 and (1, 0)
    // gives 42, 15, 35, so a shift by one pixel shows.
    return RGB((x * 37 + seed) & 0xFF, (y * 53 + seed * 3) & 0xFF, (x * y * 11 + seed * 7) & 0xFF);
}

void Paint(Canvas& canvas, int width, int height, int seed)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.dc.SetPixel(x, y, Pattern(x, y, seed));
}

}  // namespace

TEST(DcBlit, MaskedDrawingKeepsTheDestinationWhereTheMaskIsWhiteAndTheBitmapElsewhere)
{
    const int w = 7, h = 5;
    Canvas destination(w, h, kBlack);
    Paint(destination, w, h, 1);
    const std::vector<COLORREF> original = destination.Pixels();

    // A bitmap whose key colour (its top-left pixel) is to be transparent.
    Canvas bitmap(w, h, kBlack);
    Paint(bitmap, w, h, 2);
    // With seed 2 the red values of the pattern run 2, 39, 76 up to 224 and are never 9, so just
    // the four points set below are transparent.
    const COLORREF key = RGB(9, 9, 9);
    for (POINT p : {POINT{0, 0}, POINT{3, 1}, POINT{4, 1}, POINT{6, 4}})
        bitmap.dc.SetPixel(p.x, p.y, key);
    // Taken while the key colour is still in the bitmap, since the final check needs it to tell
    // the transparent pixels.
    const std::vector<COLORREF> art = bitmap.Pixels();

    // The mask from a colour-to-monochrome copy (the key becomes white), then
    // the key colour blacked out in the bitmap.
    CBitmap mask;
    mask.CreateBitmap(w, h, 1, 1, nullptr);
    CDC maskDC;
    maskDC.CreateCompatibleDC(&bitmap.dc);
    CBitmap* previous = maskDC.SelectObject(&mask);
    // A copy from colour to monochrome turns pixels in the source's background colour white and
    // the others black, so this must be set before the copy.
    bitmap.dc.SetBkColor(key);
    maskDC.BitBlt(0, 0, w, h, &bitmap.dc, 0, 0, SRCCOPY);
    // Black adds nothing in the OR below, whereas a key of 9, 9, 9 would tint the destination. It
    // comes after the mask copy, which still needs the key.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bitmap.At(x, y) == key)
                bitmap.dc.SetPixel(x, y, kBlack);

    // Where the mask is white the AND keeps the destination and the OR adds black, leaving it
    // unchanged. Where it is black the AND clears the pixel and the OR puts the bitmap's colour
    // there.
    destination.dc.BitBlt(0, 0, w, h, &maskDC, 0, 0, SRCAND);
    destination.dc.BitBlt(0, 0, w, h, &bitmap.dc, 0, 0, SRCPAINT);
    maskDC.SelectObject(previous);

    const std::vector<COLORREF> result = destination.Pixels();
    for (int i = 0; i < w * h; ++i) {
        const bool transparent = art[i] == key;
        EXPECT_EQ(result[i], transparent ? original[i] : art[i]) << "pixel " << i % w << "," << i / w;
    }
}

TEST(DcBlit, RasterOperationsMixSourceAndDestination)
{
    const COLORREF source = RGB(0x0F, 0xF0, 0x33);
    const COLORREF destination = RGB(0x55, 0x55, 0xCC);
    // The complement also sets the unused top byte of a COLORREF, hence the & 0xFFFFFF. In the red
    // channel SRCAND gives 0x0F & 0x55 = 0x05 and SRCERASE gives 0x0F & 0xAA = 0x0A.
    const struct {
        DWORD rop;
        COLORREF expected;
    } cases[] = {
        {SRCCOPY, source},
        {SRCAND, source & destination},
        {SRCPAINT, source | destination},
        {SRCINVERT, source ^ destination},
        {SRCERASE, source & ~destination & 0xFFFFFF},
        {NOTSRCCOPY, ~source & 0xFFFFFF},
        {NOTSRCERASE, ~(source | destination) & 0xFFFFFF},
        {MERGEPAINT, (~source | destination) & 0xFFFFFF},
        {DSTINVERT, ~destination & 0xFFFFFF},
        {BLACKNESS, kBlack},
        {WHITENESS, kWhite},
    };
    Canvas from(1, 1, source);
    for (const auto& c : cases) {
        // A new target for each operation, as the previous one has overwritten its destination.
        Canvas to(1, 1, destination);
        EXPECT_TRUE(to.dc.BitBlt(0, 0, 1, 1, &from.dc, 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(to.At(0, 0), c.expected) << std::hex << c.rop;
    }
    Canvas to(1, 1, destination);
    EXPECT_FALSE(to.dc.BitBlt(0, 0, 1, 1, &from.dc, 0, 0, 0x00C000CA));  // needs a pattern brush
    // SRCCOPY reads a source, so a null one makes the call fail.
    EXPECT_FALSE(to.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

TEST(DcBlit, StretchingCopiesEverySourcePixelToABlockOfTheTarget)
{
    Canvas source(2, 2, kBlack);
    Paint(source, 2, 2, 5);
    Canvas target(8, 6, kWhite);
    // This mode repeats or drops pixels and does not blend them, so exact colours can be expected.
    target.dc.SetStretchBltMode(COLORONCOLOR);
    ASSERT_TRUE(target.dc.StretchBlt(1, 1, 6, 4, &source.dc, 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
            // Two by two pixels become six by four, so each covers a block 3 wide and 2 high.
            // Target (4, 3) gives (4 - 1) / 3 = 1 and (3 - 1) / 2 = 1, source pixel (1, 1).
            const COLORREF expected = inside ? Pattern((x - 1) / 3, (y - 1) / 2, 5) : kWhite;
            EXPECT_EQ(target.At(x, y), expected) << x << "," << y;
        }

    Canvas small(1, 1, kWhite);
    small.dc.StretchBlt(0, 0, 1, 1, &target.dc, 1, 1, 6, 4, SRCCOPY);
    // Which of the 24 source pixels decides the result is left open; it just must not be the white
    // that was there before.
    EXPECT_NE(small.At(0, 0), kWhite);

    Canvas mirrored(2, 1, kWhite);
    // A negative width runs leftwards from x = 2, over columns 1 and 0, so source column 0 lands
    // in column 1.
    mirrored.dc.StretchBlt(2, 0, -2, 1, &source.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(mirrored.At(0, 0), Pattern(1, 0, 5));
    EXPECT_EQ(mirrored.At(1, 0), Pattern(0, 0, 5));
}

TEST(DcBlit, CopyingWithinOneBitmapReadsTheSourceBeforeWriting)
{
    Canvas canvas(6, 1, kBlack);
    Paint(canvas, 6, 1, 3);
    // Source and target overlap, shifted by one. Copying from left to right in place would read
    // pixels already overwritten and spread pixel 0 along the row.
    canvas.dc.BitBlt(1, 0, 5, 1, &canvas.dc, 0, 0, SRCCOPY);
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(canvas.At(x, 0), Pattern(x - 1, 0, 3));
}
