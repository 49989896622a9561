// The output record's block in the live image: the item packs, the whole
// block, and the unpacking of a block that arrived or was loaded.

#include "model/KTV_OutData.h"

#include "model/DeviceImage.h"
#include "model/ItemPacking.h"
#include "model/NameFields.h"

OutputBlock& CKTV_OutData::Block() const { return *reinterpret_cast<OutputBlock*>(LiveBlock()); }

// A name of 8 bytes or more is refused (with the length box) and the item
// keeps its bytes; the frame is built all the same.
std::unique_ptr<CSendData> CKTV_OutData::PackName()
{
    return PackItem(OUT_ITEM_NAME, 1, [this] { StringToField(Block().name, m_name, kChannelNameSize); });
}

std::unique_ptr<CSendData> CKTV_OutData::PackBasic(int send)
{
    return PackItem(OUT_ITEM_BASIC, send, [this] {
        OutputBasicItem& basic = Block().basic;
        basic.mute = m_mute;
        basic.polarity = m_polarity;
        basic.gain = static_cast<WORD>(GetGain());
        basic.delay = m_delay;
        basic.geqMode = m_geq;
        basic.micReduceThreshold = m_micReduceThreshold;
    });
}

// The effect level travels in byte 2, so that it reaches the device and the
// files; bytes 3..7 keep what they held.
std::unique_ptr<CSendData> CKTV_OutData::PackMix(int send)
{
    return PackItem(OUT_ITEM_MIX, send, [this] {
        OutputMixItem& mix = Block().mix;
        mix.micLevel = m_micMix;
        mix.musicLevel = m_musicMix;
        mix.effectLevel = m_effectMix;
    });
}

std::unique_ptr<CSendData> CKTV_OutData::PackLimiter(int send)
{
    return PackItem(OUT_ITEM_LIMITER, send, [this] {
        OutputLimiterItem& limiter = Block().limiter;
        limiter.threshold = m_limitThreshold;
        limiter.attack = m_limitAttack;
        limiter.release = m_limitRelease;
    });
}

void CKTV_OutData::PackAll()
{
    const CModelLock lock;
    PackBands();
    PackName();
    PackBasic(0);
    PackXover(0);
    PackLimiter(0);
    PackMix(0);
}

void CKTV_OutData::UnpackAll(const OutputBlock& block)
{
    const CModelLock lock;
    UnpackBands(block.bands);
    m_name = FieldToStringN(block.name, kChannelNameSize);
    UnpackCrossover(block.xover, m_eq, 0);
    m_micMix = block.mix.micLevel;
    m_musicMix = block.mix.musicLevel;
    m_effectMix = block.mix.effectLevel;
    m_micMixOff = m_micMix == 0;
    m_musicMixOff = m_musicMix == 0;
    m_effectMixOff = m_effectMix == 0;
    m_mute = block.basic.mute;
    m_polarity = block.basic.polarity;
    m_delay = block.basic.delay;
    m_gain = block.basic.gain;
    m_gainOff = m_gain == 0;
    m_geq = block.basic.geqMode;
    SpreadGEQMode();
    m_micReduceThreshold = block.basic.micReduceThreshold;
    m_limitThreshold = block.limiter.threshold;
    m_limitAttack = block.limiter.attack;
    m_limitRelease = block.limiter.release;
}

std::unique_ptr<CSendData> CKTV_OutData::TakePendingFrame()
{
    const CModelLock lock;
    if (TakePending(m_namePending)) return PackName();
    if (TakePending(m_basicPending)) return PackBasic(1);
    if (IsXoverDirty()) return PackXover(1);
    if (TakePending(m_mixPending)) return PackMix(1);
    if (TakePending(m_limiterPending)) return PackLimiter(1);
    for (int k = 0; k < EqBandCount(); ++k) {
        CFilter* band = m_eq.GetFilter(k);
        if (!band->IsDirty()) continue;
        band->StepSendFreq(0);
        return PackBand(k, band->GetItem());
    }
    return nullptr;
}
