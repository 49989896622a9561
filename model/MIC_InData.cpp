/*
 * Holds the microphone's values, moves them to and from the device block and archives them. The
 * setters store under the model lock and mark a group pending; PackBasic writes the current values
 * into the live block, and UnpackAll takes a given block apart group by group. The name is kept as
 * raw GBK bytes: SetName, UnpackAll and loading all pass it through CopyNameBytes, which keeps the
 * rest of the field at NUL.
 */
#include "model/MIC_InData.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/DeviceFrame.h"
#include "model/ItemPacking.h"
#include "platform/core/CArchive.h"
#include "platform/core/TextCodec.h"

IMPLEMENT_SERIAL(CMIC_InData, CInputRecord, 1)

namespace {

constexpr int kMicIndex = 0;
constexpr int kMicGain = 40;

// The parameter is unsigned because a plain char can be negative for these bytes, and the range
// test would then fail.
bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// At most maxBytes of the GBK bytes, without splitting a double-byte character.
size_t GbkPrefixLength(const std::string& gbk, size_t maxBytes)
{
    size_t length = 0;
    while (length < gbk.size()) {
        const size_t next = length + (IsGbkLeadByte(static_cast<unsigned char>(gbk[length])) ? 2 : 1);
        // With a limit of 8, three letters and three double-byte characters stop at 7 bytes, since
        // the last character would end at 9. The second test drops a lead byte that has no partner
        // at the end of the text.
        if (next > maxBytes || next > gbk.size()) break;
        length = next;
    }
    return length;
}

// The bytes up to the first NUL, at most the field's 8, then NULs: a name
// that fills the field has no terminator.
void CopyNameBytes(BYTE (&field)[kChannelNameSize], const void* source, size_t available)
{
    const auto* bytes = static_cast<const char*>(source);
    // Bounded by both sizes, so neither a short source nor one without a NUL is read past its end.
    const size_t length = strnlen(bytes, std::min(available, sizeof(field)));
    // Clearing first removes the tail of a longer old name; the source must therefore not be the
    // field itself.
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, bytes, length);
}

}  // namespace

CMIC_InData::CMIC_InData() : CInputRecord(BLOCK_MIC, kMicIndex, kMicGain, RGB(255, 128, 51), MakeARGB(255, 0, 0, 0)) {}

void CMIC_InData::SetName(const CString& name)
{
    const std::string gbk = Utf8ToGbk(name);
    const CModelLock lock;
    CopyNameBytes(m_name, gbk.data(), GbkPrefixLength(gbk, sizeof(m_name)));
    MarkPending(m_namePending);
}

CString CMIC_InData::GetName() const
{
    // The length is bounded because a name of 8 bytes has no NUL to stop at.
    return GbkToUtf8(reinterpret_cast<const char*>(m_name), strnlen(reinterpret_cast<const char*>(m_name), sizeof(m_name)));
}

void CMIC_InData::SetFeedback(int level) { StoreAndMark(m_feedback, level, m_basicPending); }

void CMIC_InData::SetGain(int code)
{
    // Locked here rather than through StoreAndMark, because the gain, its off flag and the mark
    // have to change as one step.
    const CModelLock lock;
    m_gain = code;
    m_gainOff = code == 0;
    MarkPending(m_basicPending);
}

void CMIC_InData::SetGainOff(int off) { StoreAndMark(m_gainOff, off, m_basicPending); }

void CMIC_InData::SetBasicByte2(int value) { StoreAndMark(m_basicByte2, value, m_basicPending); }

void CMIC_InData::SetLimitThreshold(int code)
{
    // Narrowed before it is stored, so the record holds the same value that the 16-bit archive
    // field gives back; 40000 becomes -25536.
    StoreAndMark(m_limitThreshold, static_cast<short>(code), m_limiterPending);
}

void CMIC_InData::SetupEQ(int lastBand, int xoverItem, int lpfFreq) { m_eq.BuildMicSet(lastBand, xoverItem, lpfFreq); }

std::unique_ptr<CSendData> CMIC_InData::PackBasic(int send)
{
    return PackItem(m_basicItem, send, [this] {
        InputBasicItem& basic = Block().basic;
        // Only the low byte fits the item: 0x104 would be sent as 4.
        basic.feedback = LOBYTE(m_feedback);
        basic.basicByte2 = LOBYTE(m_basicByte2);
        WriteSharedBasic(basic);
    });
}

void CMIC_InData::UnpackBasic(const InputBasicItem& item)
{
    const CModelLock lock;
    m_feedback = item.feedback;
    m_basicByte2 = item.basicByte2;
    UnpackSharedBasic(item);
    // Derived last, from the gain that the shared unpacking has just taken from the item.
    m_gainOff = m_gain == 0;
}

// The crossover last, taken as an edit whose send frequency arrives at once.
void CMIC_InData::UnpackAll(const InputBlock& block)
{
    const CModelLock lock;
    UnpackBands(block.bands);
    CopyNameBytes(m_name, block.name, sizeof(block.name));
    // Takes the model lock a second time, which the same thread may do.
    UnpackBasic(block.basic);
    UnpackGate(block.gate);
    UnpackLimiter(block.comp);
    UnpackCrossover(block.xover, m_eq, 1);
}

void CMIC_InData::CopyFrom(const CMIC_InData& other)
{
    // Marks none of this record's groups pending, so the copied name, gain and delay are not
    // queued by this call.
    const CModelLock lock;
    std::memcpy(m_name, other.m_name, sizeof(m_name));
    m_gain = other.m_gain;
    m_delay = other.m_delay;
    m_eq.CopyFrom(other.m_eq);
}

// The channel index, colours, item numbers and pending flags are not archived.
void CMIC_InData::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCountedBytes(std::string(reinterpret_cast<const char*>(m_name),
                                         strnlen(reinterpret_cast<const char*>(m_name), sizeof(m_name))));
        // The order and widths are the archive format. The threshold goes out as a short and must
        // be read as one, or every value after it would be misread.
        ar << m_feedback << m_switch << m_polarity << m_basicByte2 << m_gain << m_delay << m_noiseGate
           << static_cast<short>(m_limitThreshold) << m_limiterByte2 << m_limiterByte3 << m_allBypassed;
        m_eq.Serialize(ar);
        return;
    }
    // Everything is read before anything changes.
    const std::string name = ar.ReadCountedBytes();
    int feedback, inputSwitch, polarity, basicByte2, gain, delay, noiseGate, byte2, byte3, allBypassed;
    short threshold;
    ar >> feedback >> inputSwitch >> polarity >> basicByte2 >> gain >> delay >> noiseGate >> threshold >> byte2 >>
        byte3 >> allBypassed;
    const CModelLock lock;
    // Loaded before the first assignment, so that an exception from a short archive leaves the
    // fields below as they were.
    m_eq.Serialize(ar);
    CopyNameBytes(m_name, name.data(), name.size());
    m_feedback = feedback;
    m_switch = inputSwitch;
    m_polarity = polarity;
    m_basicByte2 = basicByte2;
    m_gain = gain;
    // The off flag is not archived and is rebuilt from the gain.
    m_gainOff = gain == 0;
    m_delay = delay;
    m_noiseGate = noiseGate;
    m_limitThreshold = threshold;
    m_limiterByte2 = byte2;
    m_limiterByte3 = byte3;
    m_allBypassed = allBypassed;
}

CString CMIC_InData::GetFeedbackText() const
{
    if (m_feedback == 0) return g_langChinese ? " 关 " : " OFF ";
    return CString::Formatted(g_langChinese ? " %d级" : " %dLevel", m_feedback);
}
