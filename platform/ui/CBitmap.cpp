/*
 * Makes bitmaps and holds their pixels as 32-bit Qt images, one-bit masks included. Loading by id
 * asks the installed deferral, or else the provider; creating builds the image from the caller's
 * bits. Either way the result is a shared BitmapData handed to Own. A deferred bitmap knows its
 * size from the start, and its pixels are drawn at the first call of Image.
 */
#include "platform/ui/CBitmap.h"

#include <mutex>
#include <utility>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/GdiHandles.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

// Guards both functions below, so that a provider and its deferral are always read and replaced as
// a pair.
std::mutex g_providerMutex;
BitmapProvider g_provider;
BitmapDeferral g_deferral;

// Sizes above this are refused rather than tried (a quarter of a gigapixel).
constexpr long long kMaxPixels = 1LL << 28;

bool SizeAllowed(int width, int height)
{
    // The product is taken in 64 bits, as 32767 * 32767 is more than the limit allows. 16384 by
    // 16384 is exactly 1 << 28 and passes; 20000 by 20000 does not.
    return width > 0 && height > 0 && width <= 32767 && height <= 32767 &&
           static_cast<long long>(width) * height <= kMaxPixels;
}

int MonochromeStride(int width)
{
    // Rows are padded to whole 16-bit words: 16 pixels take 2 bytes, 17 pixels take 4.
    return (width + 15) / 16 * 2;
}

QImage BlackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Qt::black);
    return image;
}

void FillFromMonochromeBits(QImage& image, const unsigned char* bits)
{
    const int stride = MonochromeStride(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char* row = bits + static_cast<size_t>(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The top bit of a byte is the leftmost pixel: x = 9 is bit 0x40 of the row's second byte.
        for (int x = 0; x < image.width(); ++x)
            out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
}

void FillFromColourBits(QImage& image, const unsigned char* bits)
{
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char* pixel = bits + static_cast<size_t>(y) * image.width() * 4;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The bytes come as blue, green, red; the fourth is skipped, and qRgb makes the pixel
        // opaque.
        for (int x = 0; x < image.width(); ++x, pixel += 4)
            out[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
}

}  // namespace

BitmapProvider SetBitmapProvider(BitmapProvider provider, BitmapDeferral deferral)
{
    std::lock_guard<std::mutex> lock(g_providerMutex);
    // After the swap the parameter holds the former provider, which is returned. The former
    // deferral is not handed back.
    std::swap(g_provider, provider);
    g_deferral = std::move(deferral);
    return provider;
}

QImage* BitmapData::Image()
{
    if (m_draw) {
        // m_draw is emptied before it is called, so the drawing is done once, even if it gives a
        // null image. The size is then taken from the real picture.
        image = std::exchange(m_draw, nullptr)().convertToFormat(QImage::Format_RGB32);
        m_size = image.size();
    }
    return &image;
}

int BitmapData::Describe(int size, void* buffer) const
{
    if (!buffer || size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    auto* description = static_cast<BITMAP*>(buffer);
    *description = BITMAP{};
    // Uses the stored size and not the image, so describing a deferred bitmap does not force it to
    // be drawn.
    description->bmWidth = m_size.width();
    description->bmHeight = m_size.height();
    description->bmWidthBytes = monochrome ? MonochromeStride(m_size.width()) : m_size.width() * 4;
    description->bmPlanes = 1;
    description->bmBitsPixel = monochrome ? 1 : 32;
    return sizeof(BITMAP);
}

std::unique_ptr<CGdiObject> BitmapData::MakeStandIn()
{
    return std::make_unique<CBitmap>();
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    BitmapProvider provider;
    BitmapDeferral deferral;
    {
        // Both functions are copied under the lock and called after it is released, so a provider
        // may itself call SetBitmapProvider without a deadlock.
        std::lock_guard<std::mutex> lock(g_providerMutex);
        provider = g_provider;
        deferral = g_deferral;
    }
    // With a deferral installed the provider is not asked, not even when the deferral has nothing
    // for the id.
    if (deferral) {
        DeferredBitmap deferred = deferral(id);
        if (deferred.size.isEmpty() || !deferred.draw)
            return FALSE;
        return Own(std::make_shared<BitmapData>(deferred.size, std::move(deferred.draw)));
    }
    if (!provider)
        return FALSE;
    const QImage image = provider(id);
    if (image.isNull())
        return FALSE;
    // An image already in this format is shared with the provider, not copied.
    return Own(std::make_shared<BitmapData>(image.convertToFormat(QImage::Format_RGB32), false));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (!SizeAllowed(width, height) || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return FALSE;
    QImage image = BlackImage(width, height);
    if (image.isNull())
        return FALSE;
    const bool monochrome = bitsPerPixel == 1;
    if (bits && monochrome)
        FillFromMonochromeBits(image, static_cast<const unsigned char*>(bits));
    else if (bits)
        FillFromColourBits(image, static_cast<const unsigned char*>(bits));
    return Own(std::make_shared<BitmapData>(std::move(image), monochrome));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height)
{
    // Always colour: a bitmap made "compatible" with a fresh memory context
    // would otherwise be one-bit, which no drawing code here wants.
    return CreateBitmap(width, height, 1, 32, nullptr);
}

int CBitmap::GetBitmap(BITMAP* description) const
{
    return GetObject(sizeof(BITMAP), description);
}

CBitmap::operator HBITMAP() const
{
    // A null handle, or one of another kind of object, gives null.
    return dynamic_cast<HBITMAP>(GetSafeHandle());
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return dynamic_cast<CBitmap*>(CGdiObject::FromHandle(bitmap));
}
