/*
 * Builds small GIF and BMP files in memory, byte by byte, with low bytes first. MakeGif writes the
 * header and colour table, then PutFrame adds each frame, whose pixels go from SolidPixels through
 * BitWriter into sub-blocks. MakeBmp writes its headers and then padded rows of one colour. Each
 * GIF frame is likewise a single colour, so no real compression is needed.
 */
#include "tests/support/PictureFiles.h"

#include <algorithm>

namespace {

// Two-bit pixels: the code table starts at 6 after the clear code 4 and the
// end code 5. A clear before every second pixel keeps every code 3 bits wide.
constexpr unsigned kClearCode = 4;
constexpr unsigned kEndCode = 5;
constexpr int kCodeBits = 3;

// Packs 3-bit codes into bytes, lowest bits first, as GIF expects. Codes 4, 1, 1, 5 give 0x4C and,
// after Flush, 0x0A. Without Flush the last bits would stay in m_pending.
class BitWriter {
public:
    void Put(unsigned code)
    {
        m_pending |= code << m_pendingBits;
        m_pendingBits += kCodeBits;
        while (m_pendingBits >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(m_pending & 0xFF));
            m_pending >>= 8;
            m_pendingBits -= 8;
        }
    }
    void Flush()
    {
        if (m_pendingBits > 0)
            bytes.push_back(static_cast<std::uint8_t>(m_pending & 0xFF));
        m_pending = 0;
        m_pendingBits = 0;
    }
    std::vector<std::uint8_t> bytes;

private:
    unsigned m_pending = 0;
    int m_pendingBits = 0;
};

void PutWord(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutLong(std::vector<std::uint8_t>& out, int value)
{
    PutWord(out, value & 0xFFFF);
    PutWord(out, (value >> 16) & 0xFFFF);
}

// A length byte holds at most 255, so 300 bytes become blocks of 255 and 45. The closing zero
// length ends the data, even when there is none.
void PutSubBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data)
{
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t size = std::min<size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(size));
        out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + size));
    }
    out.push_back(0);
}

// colorIndex must be 0 to 3, since 4 and 5 are the control codes. After a clear, the first pixel
// adds no table entry and the second adds only entry 6, so the decoder never reaches the point
// where codes grow to 4 bits.
std::vector<std::uint8_t> SolidPixels(int count, int colorIndex)
{
    BitWriter writer;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0)
            writer.Put(kClearCode);
        writer.Put(static_cast<unsigned>(colorIndex));
    }
    writer.Put(kEndCode);
    writer.Flush();
    return writer.bytes;
}

void PutFrame(std::vector<std::uint8_t>& out, const GifFrameSpec& frame)
{
    // A negative delay leaves out the whole control block, and with it the frame's disposal and
    // transparency.
    if (frame.delay >= 0) {
        const bool transparent = frame.transparentIndex >= 0;
        // Disposal sits in bits 2 to 4 and the transparency flag in bit 0: disposal 2 with
        // transparency gives 9.
        out.insert(out.end(), {0x21, 0xF9, 0x04,
                               static_cast<std::uint8_t>(((frame.disposal & 7) << 2) | (transparent ? 1 : 0))});
        PutWord(out, frame.delay);
        out.insert(out.end(), {static_cast<std::uint8_t>(transparent ? frame.transparentIndex : 0), 0x00});
    }
    out.push_back(0x2C);
    PutWord(out, frame.left);
    PutWord(out, frame.top);
    PutWord(out, frame.width);
    PutWord(out, frame.height);
    out.push_back(0x00);  // no local colour table, not interlaced
    // Has to agree with kClearCode: a size of 2 makes the clear code 4 and the first code width 3
    // bits.
    out.push_back(2);     // minimum code size
    PutSubBlocks(out, SolidPixels(frame.width * frame.height, frame.colorIndex));
}

}  // namespace

std::vector<std::uint8_t> MakeGif(int width, int height, const GifRgb (&colors)[4],
                                  const std::vector<GifFrameSpec>& frames)
{
    std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(out, width);
    PutWord(out, height);
    out.insert(out.end(), {0xF1, 0x00, 0x00});  // a global table of 4 colours, background 0
    for (const GifRgb& color : colors)
        out.insert(out.end(), {color.red, color.green, color.blue});
    for (const GifFrameSpec& frame : frames)
        PutFrame(out, frame);
    out.push_back(0x3B);
    return out;
}

std::vector<std::uint8_t> MakeBmp(int width, int height, COLORREF color)
{
    // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const int pixelBytes = rowBytes * height;
    constexpr int kHeaders = 14 + 40;
    std::vector<std::uint8_t> out = {'B', 'M'};
    // The file size counts headers and padding: 5 by 2 pixels give 54 + 32 = 86.
    PutLong(out, kHeaders + pixelBytes);
    PutLong(out, 0);
    PutLong(out, kHeaders);
    PutLong(out, 40);
    PutLong(out, width);
    PutLong(out, height);
    PutWord(out, 1);   // planes
    PutWord(out, 24);  // bits per pixel
    for (int field = 0; field < 6; ++field)
        PutLong(out, 0);  // no compression, default resolution and palette
    // BMP stores blue first. A positive height means rows run bottom up, which makes no difference
    // with a single colour.
    const std::uint8_t bgr[3] = {static_cast<std::uint8_t>(GetBValue(color)), static_cast<std::uint8_t>(GetGValue(color)),
                                 static_cast<std::uint8_t>(GetRValue(color))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            out.insert(out.end(), bgr, bgr + 3);
        out.resize(out.size() + static_cast<size_t>(rowBytes - width * 3), 0);
    }
    return out;
}
