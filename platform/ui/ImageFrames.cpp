/*
 * Decodes a block of bytes into images with their delays, and paints single frames into a device
 * context. Decode fills a separate Frames object and attaches it only when ReadFrames succeeds, so
 * refused data leaves m_frames null and Count at 0. The other methods check against Count before
 * they touch the lists.
 */
#include "platform/ui/ImageFrames.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/ui/DeviceContext.h"

// The two lists have the same length: the delay at an index belongs to the image at that index.
struct ImageFrames::Frames {
    std::vector<QImage> images;
    std::vector<int> delays;
};

namespace {

bool StartsWithGif(const QByteArray& bytes)
{
    return bytes.startsWith("GIF");
}

// The GIF reader knows the two published versions only.
void NameAKnownGifVersion(QByteArray& bytes)
{
    // Overwrites the three version letters, so "GIF90x" becomes "GIF89a". Data shorter than the
    // six-byte signature is left as it is.
    if (bytes.size() >= 6 && !bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        std::memcpy(bytes.data() + 3, "89a", 3);
}

// Every frame the reader announces must read; a reader that announces no
// count is read until it has no more.
bool ReadFrames(QImageReader& reader, std::vector<QImage>& images, std::vector<int>& delays)
{
    const int announced = reader.imageCount();
    for (;;) {
        if (announced > 0 && static_cast<int>(images.size()) == announced)
            return true;
        QImage image;
        // With three frames announced, a failure on the third refuses the whole picture. With no
        // count announced, the first failed read is the normal end, and one good image is enough.
        if (!reader.read(&image) || image.isNull())
            return announced <= 0 && !images.empty();
        images.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Asked after the read, because the reader then answers for the image it has just
        // delivered.
        delays.push_back(reader.nextImageDelay());
    }
}

}  // namespace

// These are defined here because destroying the unique_ptr needs the full Frames type, which the
// header only declares.
ImageFrames::ImageFrames() = default;
ImageFrames::~ImageFrames() = default;
ImageFrames::ImageFrames(ImageFrames&& other) noexcept = default;
ImageFrames& ImageFrames::operator=(ImageFrames&& other) noexcept = default;

ImageFrames ImageFrames::Decode(const void* data, size_t size)
{
    ImageFrames result;
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return result;
    // This is a copy, so changing the version letters does not touch the caller's data.
    QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool gif = StartsWithGif(bytes);
    if (gif)
        NameAKnownGifVersion(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, gif ? QByteArray("gif") : QByteArray());
    auto frames = std::make_unique<Frames>();
    if (!ReadFrames(reader, frames->images, frames->delays))
        return result;
    result.m_frames = std::move(frames);
    return result;
}

int ImageFrames::Count() const
{
    return m_frames ? static_cast<int>(m_frames->images.size()) : 0;
}

CSize ImageFrames::Size() const
{
    if (IsEmpty())
        return CSize(0, 0);
    const QImage& first = m_frames->images.front();
    return CSize(first.width(), first.height());
}

int ImageFrames::DelayMs(int index) const
{
    return index >= 0 && index < Count() ? m_frames->delays[static_cast<size_t>(index)] : 0;
}

bool ImageFrames::Draw(int index, CDC& dc, int x, int y) const
{
    if (index < 0 || index >= Count() || !dc.m_hDC)
        return false;
    OpPainter painter(*dc.m_hDC);
    if (!painter)
        return false;
    const QImage& image = m_frames->images[static_cast<size_t>(index)];
    // Only the corner goes through the context's mapping. The image itself is drawn at one image
    // pixel to one device pixel.
    const QPoint at = dc.m_hDC->ToDevice(QPoint(x, y));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(at, image);
    painter.Touched(QRect(at, image.size()));
    return true;
}
