// The GIF block walk: frames counted, the end of the blocks found, and data
// that runs out before a block does marked as truncated.

#include <gtest/gtest.h>

#include <vector>

#include "controls/GifBlocks.h"
#include "tests/support/PictureFiles.h"

namespace {

const GifRgb kColors[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// Blocks inserted at this offset come before the first frame, and the byte here is the one that
// tells the first block's kind.
constexpr size_t kBlocksStart = 13 + 12;  // header, screen and a four-colour table

std::vector<std::uint8_t> TwoFrames()
{
    return MakeGif(6, 5, kColors, {{0, 0, 6, 5, 1, 10, 0}, {1, 1, 2, 2, 2, 10, 0}});
}

// Works on its own copy, so the caller's data stays whole for the next case. The offset must not
// lie beyond the end.
std::vector<std::uint8_t> Inserted(std::vector<std::uint8_t> gif, size_t at, std::vector<std::uint8_t> block)
{
    gif.insert(gif.begin() + static_cast<long>(at), block.begin(), block.end());
    return gif;
}

// Meant for lengths up to the present size; a greater one would pad the data with zeros instead of
// cutting it.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> gif, size_t length)
{
    gif.resize(length);
    return gif;
}

// The data is held in counted runs, 11 bytes and then 3, closed by a zero count. A walk has to
// step by these counts to reach the block behind.
const std::vector<std::uint8_t> kLoopExtension = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P',
                                                  'E',  '2',  '.',  '0', 3,   1,   0,   0,   0};
const std::vector<std::uint8_t> kComment = {0x21, 0xFE, 3, 'a', 'b', 'c', 0};

}  // namespace

TEST(GifBlocks, TheScreenAndTheColourTableAreRead)
{
    const std::vector<std::uint8_t> gif = TwoFrames();
    const GifLayout layout = ReadGifLayout(gif.data(), gif.size());
    EXPECT_TRUE(layout.isGif);
    EXPECT_EQ(layout.width, 6);
    EXPECT_EQ(layout.height, 5);
    // The size is in bytes: four colours of three bytes each.
    EXPECT_EQ(layout.colorTableSize, 12);
}

TEST(GifBlocks, FramesAreCountedToTheEndOfTheBlocksAndBlocksCutShortMarkTheData)
{
    const std::vector<std::uint8_t> gif = TwoFrames();
    std::vector<std::uint8_t> otherVersion = gif;
    // Byte 4 lies behind the letters GIF, within the version, which must not decide whether the
    // data is a GIF.
    otherVersion[4] = 'x';
    std::vector<std::uint8_t> unknownBlock = gif;
    // Replaces the first block's leading byte. The walk stops there with no frames, but since no
    // data ran out it does not count as truncated.
    unknownBlock[kBlocksStart] = 0x99;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
        int frames;
        bool truncated;
    };
    // A missing trailer falls between blocks and is no truncation, while a cut inside a block is.
    // Lengths 9 and 20 fall within the 13-byte header and screen and within the colour table,
    // which ends at 25. The second insertion uses the same offset, so the comment block lands
    // ahead of the loop extension.
    const Case cases[] = {
        {"whole", gif, 2, false},
        {"version letters", otherVersion, 2, false},
        {"no trailer", Cut(gif, gif.size() - 1), 2, false},
        {"extensions before the frames", Inserted(Inserted(gif, kBlocksStart, kLoopExtension), kBlocksStart, kComment), 2,
         false},
        {"unknown block first", unknownBlock, 0, false},
        {"cut in the last frame", Cut(gif, gif.size() - 4), 1, true},
        {"cut in a graphic control", Cut(gif, kBlocksStart + 5), 0, true},
        {"cut in the colour table", Cut(gif, 20), 0, true},
        {"cut in the screen", Cut(gif, 9), 0, true},
    };
    for (const Case& c : cases) {
        const GifLayout layout = ReadGifLayout(c.data.data(), c.data.size());
        EXPECT_TRUE(layout.isGif) << c.name;
        EXPECT_EQ(layout.frames, c.frames) << c.name;
        EXPECT_EQ(layout.truncated, c.truncated) << c.name;
    }
}

TEST(GifBlocks, OtherDataIsNoGif)
{
    const std::vector<std::uint8_t> bmp = MakeBmp(2, 2, RGB(1, 2, 3));
    // Besides another format this covers data shorter than the signature and an empty vector,
    // whose data pointer may be null.
    for (const std::vector<std::uint8_t>& data : {bmp, std::vector<std::uint8_t>{'G', 'I'}, std::vector<std::uint8_t>{}})
        EXPECT_FALSE(ReadGifLayout(data.data(), data.size()).isGif);
}
