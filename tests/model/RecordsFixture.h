#pragma once
// A whole-device record over a cleared parameter image, offline and in
// English, and a readable form of the frames the records build.

#include <memory>
#include <vector>

#include "model/DeviceFrame.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"
#include "tests/model/ImageFixture.h"

struct SentFrame {
    int operation = 0;
    int blockType = 0;
    int channel = 0;
    int item = 0;
    int linkFlag = 0;
    std::vector<BYTE> payload;

    // 16-bit payload value at a byte offset.
    int Word(size_t offset) const { return payload.at(offset) | (payload.at(offset + 1) << 8); }
};

inline SentFrame Sent(const std::unique_ptr<CSendData>& record)
{
    EXPECT_NE(record, nullptr);
    if (!record) return {};
    const auto decoded = DecodeFrame(std::span<const BYTE>(record->GetFrame(), static_cast<size_t>(record->GetLength())));
    EXPECT_TRUE(decoded.has_value());
    if (!decoded) return {};
    const FrameHeader& h = decoded->header;
    return {h.operation, h.blockType, h.channel, h.item, h.linkFlag,
            std::vector<BYTE>(decoded->payload.begin(), decoded->payload.end())};
}

inline bool IsPoll(const SentFrame& frame)
{
    return frame.operation == FRAME_OP_READ && frame.blockType == BLOCK_SYSTEM && frame.channel == 3;
}

class DeviceTest : public ImageTest {
public:
    CKTV_OutData& Out(int c) { return *device->GetOutput(c); }
    CMIC_InData& Mic() { return *device->GetMic(0); }
    CMusic_InData& Music() { return *device->GetMusic(0); }
    CEffect_Data& Effect() { return *device->GetEffect(); }

protected:
    void SetUp() override
    {
        ImageTest::SetUp();
        ResetSession();
        device = std::make_unique<CKTV_Data>();
    }
    void TearDown() override
    {
        device.reset();
        ResetSession();
        ImageTest::TearDown();
    }

    // A device is connected and its image applied: nothing is pending yet.
    void GoOnline()
    {
        g_deviceOnline = 1;
        device->ClearAllDirty(0);
    }

    SentFrame Next() { return Sent(device->NextPendingFrame()); }

    std::unique_ptr<CKTV_Data> device;

private:
    static void ResetSession()
    {
        g_deviceOnline = 0;
        g_positionDelaysPending = 0;
        g_langChinese = 0;
        g_langChineseCopy = 0;
    }
};

// Bytes of a block of the live image.
template <typename Block>
const BYTE* RawBytes(const Block& block)
{
    return reinterpret_cast<const BYTE*>(&block);
}

// A record's archive form.
template <class Record>
std::vector<BYTE> Stored(Record& record)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
    }
    return file.Bytes();
}

template <class Record>
void Load(Record& record, std::vector<BYTE> bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    record.Serialize(ar);
}
