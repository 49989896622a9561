/*
 * Holds the frame coder against one frame written out by hand, in both directions: encoding must
 * give exactly these bytes, sealing must restore the last two, and decoding must return the
 * fields. Altered or wrongly sized copies must be refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/DeviceFrame.h"

namespace {

// Operation 0xA1, device 1, preset 2, block 4, channel 5, item 6, link 1, two payload bytes.
// Checksum: A1 ^ 01 ^ 02 ^ 04 ^ 05 ^ 06 ^ 01 ^ 00 ^ 02 ^ 00 ^ 10 ^ 20 = 0x96.
const std::vector<BYTE> kFrame = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x02, 0x04, 0x05, 0x06,
                                  0x01, 0x00, 0x02, 0x00, 0x10, 0x20, 0x96, 0xAA};
const FrameHeader kHeader{0xA1, 1, 2, 4, 5, 6, 1};
const std::vector<BYTE> kPayload = {0x10, 0x20};

}  // namespace

TEST(DeviceFrame, EncodesSyncHeaderLengthPayloadChecksumAndEnd)
{
    EXPECT_EQ(EncodeFrame(kHeader, kPayload), kFrame);
    const std::vector<BYTE> empty = EncodeFrame(kHeader, {});
    // Fourteen bytes come before the payload, then checksum and end mark, so an empty payload
    // gives 16 and its checksum sits at index 14.
    EXPECT_EQ(empty.size(), 16u);
    EXPECT_EQ(empty[14], 0xA1 ^ 0x01 ^ 0x02 ^ 0x04 ^ 0x05 ^ 0x06 ^ 0x01);
}

TEST(DeviceFrame, SealWritesChecksumAndEndOverWhatIsInPlace)
{
    std::vector<BYTE> frame = kFrame;
    frame[16] = 0;
    frame[17] = 0;
    SealFrame(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(frame, kFrame);
}

TEST(DeviceFrame, DecodesAGoodFrame)
{
    const auto decoded = DecodeFrame(kFrame);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->header.operation, 0xA1);
    EXPECT_EQ(decoded->header.preset, 2);
    EXPECT_EQ(decoded->header.blockType, 4);
    EXPECT_EQ(decoded->header.channel, 5);
    EXPECT_EQ(decoded->header.item, 6);
    EXPECT_EQ(decoded->header.linkFlag, 1);
    EXPECT_EQ(std::vector<BYTE>(decoded->payload.begin(), decoded->payload.end()), kPayload);
}

TEST(DeviceFrame, RefusesDamagedFrames)
{
    struct Damage {
        const char* what;
        size_t index;
        BYTE value;
    };
    // The checksum covers bytes 4 to 15, so damage to the sync or end bytes has to be caught by a
    // check of its own. Byte 12 holds the length; 3 there disagrees with the two payload bytes and
    // with the checksum.
    const Damage damages[] = {
        {"sync", 2, 0x5F}, {"payload", 15, 0x21}, {"checksum", 16, 0x97}, {"end", 17, 0xAB}, {"length", 12, 0x03},
    };
    for (const Damage& d : damages) {
        std::vector<BYTE> frame = kFrame;
        frame[d.index] = d.value;
        EXPECT_FALSE(DecodeFrame(frame)) << d.what;
    }
    std::vector<BYTE> longer = kFrame;
    longer.push_back(0);
    EXPECT_FALSE(DecodeFrame(longer));
    EXPECT_FALSE(DecodeFrame(std::span<const BYTE>(kFrame).first(15)));
}
