// The input records' block in the live image: what the microphone and the
// music input pack and unpack alike.

#include "model/InputRecord.h"

#include <cstdint>

#include "model/ItemPacking.h"
#include "model/NameFields.h"

// A typed view of the live image, not a copy: writing through it changes the bytes that later
// frames are built from.
InputBlock& CInputRecord::Block() const { return *reinterpret_cast<InputBlock*>(LiveBlock()); }

// GetGain gives 0 while the gain is off, so the image gets 0 although m_gain keeps its value.
void CInputRecord::WriteSharedBasic(InputBasicItem& item) const
{
    item.polarity = LOBYTE(m_polarity);
    item.inputSwitch = LOBYTE(m_switch);
    item.delay = static_cast<WORD>(m_delay);
    item.gain = static_cast<WORD>(GetGain());
}

// Send is 0 throughout, so the image is filled but no frames are made. The lock is held across all
// groups, so they go in as one consistent set.
void CInputRecord::PackAll()
{
    const CModelLock lock;
    PackBands();
    PackName(0);
    PackBasic(0);
    PackXover(0);
    PackLimiter(0);
    PackGate(0);
}

std::unique_ptr<CSendData> CInputRecord::PackGate(int send)
{
    return PackItem(m_gateItem, send, [this] { Block().gate.noiseGate = LOBYTE(m_noiseGate); });
}

std::unique_ptr<CSendData> CInputRecord::PackLimiter(int send)
{
    return PackItem(m_limiterItem, send, [this] {
        InputCompItem& comp = Block().comp;
        comp.limitThreshold = static_cast<WORD>(m_limitThreshold);
        comp.limiterByte2 = LOBYTE(m_limiterByte2);
        comp.limiterByte3 = LOBYTE(m_limiterByte3);
    });
}

std::unique_ptr<CSendData> CInputRecord::PackName(int send)
{
    return PackItem(m_nameItem, send, [this] { StringToFieldZ(Block().name, kChannelNameSize, GetName()); });
}

// The 16-bit fields are read as signed: 0xFFFF becomes -1, not 65535. Members are set directly and
// not through the setters, so no group is marked pending. This method takes no lock itself, unlike
// the unpackers below.
void CInputRecord::UnpackSharedBasic(const InputBasicItem& item)
{
    m_polarity = item.polarity;
    m_switch = item.inputSwitch;
    m_delay = static_cast<std::int16_t>(item.delay);
    m_gain = static_cast<std::int16_t>(item.gain);
}

void CInputRecord::UnpackXover(const CrossoverItem& item)
{
    const CModelLock lock;
    UnpackCrossover(item, m_eq, 0);
}

void CInputRecord::UnpackGate(const InputGateItem& item)
{
    const CModelLock lock;
    m_noiseGate = item.noiseGate;
}

void CInputRecord::UnpackLimiter(const InputCompItem& item)
{
    const CModelLock lock;
    m_limitThreshold = static_cast<std::int16_t>(item.limitThreshold);
    m_limiterByte2 = item.limiterByte2;
    m_limiterByte3 = item.limiterByte3;
}
