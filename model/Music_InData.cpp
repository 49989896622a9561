/*
 * Holds the music input's values, exchanges them with the device block and archives them. The
 * setters only store a value and mark its group; TakePendingFrame later turns a basic or gate mark
 * into a frame. Frames are built from the values held at that moment, so several edits made before
 * the call travel together.
 */
#include "model/Music_InData.h"

#include "model/DeviceFrame.h"
#include "model/NameFields.h"
#include "model/RecordArchive.h"

IMPLEMENT_SERIAL(CMusic_InData, CInputRecord, 1)

namespace {

constexpr int kMusicGain = 60;
constexpr int kMusicInputIndex = 2;

}  // namespace

CMusic_InData::CMusic_InData()
    : CInputRecord(BLOCK_MUSIC, kMusicInputIndex, kMusicGain, RGB(54, 121, 237), g_colorMusic1)
{
}

void CMusic_InData::SetName(const CString& name) { StoreAndMark(m_name, name, m_namePending); }

void CMusic_InData::SetGain(int code) { StoreAndMark(m_gain, code, m_basicPending); }

void CMusic_InData::SetLimitThreshold(int code) { StoreAndMark(m_limitThreshold, code, m_limiterPending); }

void CMusic_InData::SetupEQ(int lastBand, int xoverItem, int lpfFreq)
{
    m_eq.BuildMusicSet(lastBand, xoverItem, lpfFreq);
}

std::unique_ptr<CSendData> CMusic_InData::PackBasic(int send)
{
    return PackItem(m_basicItem, send, [this] { WriteSharedBasic(Block().basic); });
}

// The gain-off flag stays as it is.
void CMusic_InData::UnpackBasic(const InputBasicItem& item)
{
    const CModelLock lock;
    UnpackSharedBasic(item);
}

void CMusic_InData::UnpackAll(const InputBlock& block)
{
    const CModelLock lock;
    UnpackBands(block.bands);
    // Reads all 8 bytes, so a name that fills the field without a NUL is still taken whole.
    m_name = FieldToStringN(block.name, kChannelNameSize);
    UnpackBasic(block.basic);
    UnpackXover(block.xover);
    UnpackGate(block.gate);
    UnpackLimiter(block.comp);
}

void CMusic_InData::CopyFrom(const CMusic_InData& other)
{
    const CModelLock lock;
    m_name = other.m_name;
    m_gain = other.m_gain;
    m_limitThreshold = other.m_limitThreshold;
    m_limiterByte2 = other.m_limiterByte2;
    m_limiterByte3 = other.m_limiterByte3;
    m_switch = other.m_switch;
    m_polarity = other.m_polarity;
    m_delay = other.m_delay;
    m_eq.CopyFrom(other.m_eq);
}

std::unique_ptr<CSendData> CMusic_InData::TakePendingFrame()
{
    const CModelLock lock;
    // One frame per call: when both groups are marked, the basic frame is returned and the gate's
    // mark stays set for a later call.
    if (TakePending(m_basicPending)) return PackBasic(1);
    if (TakePending(m_gatePending)) return PackGate(1);
    return nullptr;
}

// The channel index, colours, item numbers and pending flags are not archived.
void CMusic_InData::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    // The order of the pointers is the order in the archive, for storing and loading alike; moving
    // one would make existing archives load into the wrong fields.
    SerializeNameValuesAndSet(ar, m_name,
                              std::array{&m_switch, &m_polarity, &m_gain, &m_delay, &m_noiseGate, &m_limitThreshold,
                                         &m_limiterByte2, &m_limiterByte3},
                              m_eq);
    // The off flag is not among the archived values, so it follows the loaded gain. A load that
    // throws never gets here.
    if (ar.IsLoading()) m_gainOff = m_gain == 0;
}
