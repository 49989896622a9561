// The effect record's block in the live image.

#include "model/Effect_Data.h"

#include "model/DeviceImage.h"
#include "model/ItemPacking.h"
#include "model/NameFields.h"

// Views the live image in place rather than copying it, so a write through this reference changes
// the image at once. The const covers only the record's own members.
EffectBlock& CEffect_Data::Block() const { return *reinterpret_cast<EffectBlock*>(LiveBlock()); }

// A name of 8 bytes or more is refused with the length box; the bytes stay.
void CEffect_Data::WriteName() { StringToFieldZ(Block().name, kChannelNameSize, m_name); }

// LOBYTE keeps the low 8 bits and the setters check nothing, so a value has to lie in 0..255 to
// survive: 84 is stored as 84, but 300 as 44.
void CEffect_Data::WriteEcho()
{
    EffectBlock& block = Block();
    block.echoSpace = LOBYTE(m_echoSpace);
    block.echoDelay = LOBYTE(m_echoDelay);
    block.echoLevel = LOBYTE(m_echoLevel);
    block.echoRepeat = LOBYTE(m_echoRepeat);
    block.echoLoRatio = LOBYTE(m_echoLoRatio);
}

// Writes exactly the fields whose setters raise m_reverbPending; a field added to that group needs
// its line here and in UnpackAll.
void CEffect_Data::WriteReverb()
{
    EffectBlock& block = Block();
    block.reverbTime = LOBYTE(m_reverbTime);
    block.reverbLevel = LOBYTE(m_reverbLevel);
    block.reverbLoRatio = LOBYTE(m_reverbLoRatio);
    block.effectVolume = LOBYTE(m_effectVolume);
    block.reverbByte4 = LOBYTE(m_reverbByte4);
    block.reverbPreDelay = LOBYTE(m_reverbPreDelay);
}

void CEffect_Data::PackAll()
{
    // Held over all five steps, so that the block is filled from one consistent state of the
    // record.
    const CModelLock lock;
    WriteName();
    WriteEcho();
    WriteReverb();
    PackXover(0);
    PackBands();
}

std::unique_ptr<CSendData> CEffect_Data::PackName()
{
    // The writer is handed over as a callable, so PackItem decides when the bytes are written. The
    // caller owns the returned frame.
    return PackItem(m_nameItem, 1, [this] { WriteName(); });
}

std::unique_ptr<CSendData> CEffect_Data::PackEcho()
{
    return PackItem(m_echoItem, 1, [this] { WriteEcho(); });
}

std::unique_ptr<CSendData> CEffect_Data::PackReverb()
{
    return PackItem(m_reverbItem, 1, [this] { WriteReverb(); });
}

// Assigns the members directly instead of calling the setters, so values taken from a block do not
// raise the name, echo or reverb flag.
void CEffect_Data::UnpackAll(const EffectBlock& block)
{
    const CModelLock lock;
    m_name = FieldToString(block.name, kChannelNameSize);
    m_echoSpace = block.echoSpace;
    m_echoDelay = block.echoDelay;
    m_echoLevel = block.echoLevel;
    m_echoRepeat = block.echoRepeat;
    m_echoLoRatio = block.echoLoRatio;
    m_reverbTime = block.reverbTime;
    m_reverbLevel = block.reverbLevel;
    m_reverbLoRatio = block.reverbLoRatio;
    m_effectVolume = block.effectVolume;
    m_reverbByte4 = block.reverbByte4;
    m_reverbPreDelay = block.reverbPreDelay;
    UnpackCrossover(block.xover, m_eq, 0);
    UnpackBands(block.bands);
}
