#include "controls/GifBlocks.h"

namespace {

constexpr size_t kHeaderSize = 13;  // signature, version, logical screen descriptor

enum class BlockKind { Application, Comment, GraphicControl, PlainText, Image, Trailer, Unknown };

// A colour table flag in bit 7 and the size n in bits 0 to 2: 3 * 2^(n+1) bytes.
size_t ColorTableSize(BYTE packed)
{
    return (packed & 0x80) ? size_t{3} << ((packed & 7) + 1) : 0;
}

class BlockWalk {
public:
    BlockWalk(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    bool truncated = false;

    // Counts frames from the position until the trailer, an unknown block,
    // the end of the data or a truncated block.
    int CountFrames(size_t position)
    {
        m_position = position;
        int frames = 0;
        while (SkipFrame())
            ++frames;
        return frames;
    }

private:
    BlockKind KindAt(size_t at) const
    {
        if (m_data[at] == 0x3B)
            return BlockKind::Trailer;
        if (m_data[at] == 0x2C)
            return BlockKind::Image;
        if (m_data[at] != 0x21 || at + 1 >= m_size)
            return BlockKind::Unknown;
        switch (m_data[at + 1]) {
        case 0xFF: return BlockKind::Application;
        case 0xFE: return BlockKind::Comment;
        case 0xF9: return BlockKind::GraphicControl;
        case 0x01: return BlockKind::PlainText;
        default: return BlockKind::Unknown;
        }
    }

    // Size-prefixed sub-blocks up to the zero size; 0 when they run past the end.
    size_t ChainLength(size_t at) const
    {
        size_t length = 0;
        for (;;) {
            if (at + length >= m_size)
                return 0;
            const BYTE subBlock = m_data[at + length];
            length += size_t{subBlock} + 1;
            if (subBlock == 0)
                return length;
        }
    }

    // The whole length of the block; 0 when it runs past the end.
    size_t BlockLength(BlockKind kind, size_t at) const
    {
        size_t fixed = 0;
        switch (kind) {
        case BlockKind::Trailer: return 1;
        case BlockKind::GraphicControl: return at + 8 <= m_size ? 8 : 0;
        case BlockKind::Application: fixed = 14; break;
        case BlockKind::Comment: fixed = 2; break;
        case BlockKind::PlainText: fixed = 15; break;
        case BlockKind::Image:
            // Descriptor, local colour table, code size byte.
            if (at + 10 > m_size)
                return 0;
            fixed = 11 + ColorTableSize(m_data[at + 9]);
            break;
        case BlockKind::Unknown: return 0;
        }
        const size_t chain = ChainLength(at + fixed);
        return chain ? fixed + chain : 0;
    }

    // Passes over the next block; false at the end of the blocks.
    bool SkipBlock(BlockKind& kind)
    {
        if (m_position >= m_size)
            return false;
        kind = KindAt(m_position);
        if (kind == BlockKind::Unknown || kind == BlockKind::Trailer)
            return false;
        const size_t length = BlockLength(kind, m_position);
        if (length == 0 || m_position + length > m_size) {
            truncated = true;
            return false;
        }
        m_position += length;
        return true;
    }

    // Passes over blocks up to and including the next image or plain text.
    bool SkipFrame()
    {
        BlockKind kind = BlockKind::Unknown;
        while (SkipBlock(kind))
            if (kind == BlockKind::Image || kind == BlockKind::PlainText)
                return true;
        return false;
    }

    const BYTE* m_data;
    size_t m_size;
    size_t m_position = 0;
};

int Word(const BYTE* at)
{
    return at[0] | (at[1] << 8);
}

}  // namespace

GifLayout ReadGifLayout(const BYTE* data, size_t size)
{
    GifLayout layout;
    if (!data || size < 3 || data[0] != 'G' || data[1] != 'I' || data[2] != 'F')
        return layout;
    layout.isGif = true;
    if (size < kHeaderSize) {
        layout.truncated = true;
        return layout;
    }
    layout.width = Word(data + 6);
    layout.height = Word(data + 8);
    const size_t table = ColorTableSize(data[10]);
    layout.colorTableSize = static_cast<int>(table);
    if (kHeaderSize + table > size) {
        layout.truncated = true;
        return layout;
    }
    BlockWalk walk(data, size);
    layout.frames = walk.CountFrames(kHeaderSize + table);
    layout.truncated = walk.truncated;
    return layout;
}
