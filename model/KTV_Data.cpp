/*
 * Owns the records of the device and passes whole-model operations on to them: packing, unpacking,
 * marking, plot size and archiving. The constructor creates the records from the constants below
 * and then enters the outputs in the global link tables, through which linked outputs reach each
 * other. Since those tables lie outside the object, the destructor takes its own outputs out of
 * them again.
 */
#include "model/KTV_Data.h"

#include "model/LinkGroups.h"

IMPLEMENT_SERIAL(CKTV_Data, CObject, 1)

namespace {

struct OutputSetup {
    const char* name;
    COLORREF color;
    ARGB colorARGB;
    int channelKind;
    int lpfFreq;
};

// The position in this table becomes the channel index. Center and ULF start with their low-pass
// at 500 Hz, the others at 20000 Hz.
constexpr OutputSetup kOutputs[kOutputCount] = {
    {"FL", RGB(128, 64, 0), g_colorFL, 9, 20000},    {"FR", RGB(255, 0, 0), g_colorFR, 8, 20000},
    {"SL", RGB(255, 127, 39), g_colorSL, 7, 20000},  {"SR", RGB(255, 180, 0), g_colorSR, 9, 20000},
    {"Center", RGB(0, 255, 0), g_colorCenter, 7, 500}, {"ULF", RGB(0, 0, 255), g_colorULF, 7, 500},
};
constexpr int kOutputLastBand = 30;
constexpr int kHpfStart = 20;

constexpr int kInputLastBand = 8;
constexpr int kInputLpfStart = 20000;
constexpr int kMicIndex = 0;
constexpr int kMusicIndex = 2;

constexpr int kMaxHpfFreq = 20000;
constexpr int kMinLpfFreq = 20;

// Presets whose data carry the effect block.
bool CarriesEffect(int preset) { return preset == 0 || preset == 10; }

template <class Record>
void SetUpInput(Record& record, const char* name, int index, COLORREF color, ARGB colorARGB)
{
    record.SetName(name);
    record.SetChannelIndex(index);
    record.SetColor(color);
    record.SetColorARGB(colorARGB);
    record.SetupEQ(kInputLastBand, IN_ITEM_XOVER, kInputLpfStart);
}

}  // namespace

CKTV_Data::CKTV_Data()
{
    SetUpInput(m_mic.AddRecord(), "Mic 1", kMicIndex, RGB(255, 128, 51), g_colorMic1);
    SetUpInput(m_music.AddRecord(), "Music 1", kMusicIndex, RGB(54, 121, 237), g_colorMusic1);
    for (int c = 0; c < kOutputCount; ++c) {
        const OutputSetup& setup = kOutputs[c];
        CKTV_OutData& output = m_outputs.AddRecord();
        output.SetColor(setup.color);
        output.SetColorARGB(setup.colorARGB);
        output.SetName(setup.name);
        output.SetupEQ(kOutputLastBand, OUT_ITEM_XOVER, setup.channelKind, kHpfStart, setup.lpfFreq);
        output.SetChannelIndex(c);
    }
    // The links come last, because they store pointers to outputs that must already exist.
    InitOutputLinks();
}

CKTV_Data::~CKTV_Data()
{
    for (CKTV_OutData*& record : g_outputRecords) {
        // Only entries that point at this object's outputs are cleared, so those of another
        // CKTV_Data stay.
        for (int c = 0; c < m_outputs.GetSize(); ++c)
            if (record == GetOutput(c)) record = nullptr;
    }
}

void CKTV_Data::InitOutputLinks()
{
    for (int c = 0; c < kOutputCount; ++c) {
        // The channel number serves as the group number, so no two outputs share a group.
        g_linkGroup[static_cast<size_t>(c)] = c;
        g_outputRecords[static_cast<size_t>(c)] = GetOutput(c);
    }
}

void CKTV_Data::PackAll()
{
    m_effect.PackAll();
    GetMic(0)->PackAll();
    GetMusic(0)->PackAll();
    for (int c = 0; c < m_outputs.GetSize(); ++c) GetOutput(c)->PackAll();
}

// The crossover limits compare the stored values unsigned, so that no value
// from a device or a file escapes them.
void CKTV_Data::UnpackAll(DeviceImage& image, int preset)
{
    if (CarriesEffect(preset)) m_effect.UnpackAll(image.effect);
    m_mic.UnpackAt(0, image.mic);
    m_music.UnpackAt(0, image.music);
    for (int c = 0; c < kOutputCount; ++c) {
        // It covers both the limiting and the applying, and is released between one output and the
        // next.
        const CModelLock lock;  // the scheduler builds its frames from the same bytes
        CrossoverItem& xover = image.outputs[c].xover;
        // 65535 becomes 20000 here; read as signed it would be -1 and pass the limit.
        if (xover.hpfFreq > kMaxHpfFreq) xover.hpfFreq = kMaxHpfFreq;
        if (xover.lpfFreq < kMinLpfFreq) xover.lpfFreq = kMinLpfFreq;
        m_outputs.UnpackAt(c, image.outputs[c]);
    }
}

void CKTV_Data::ClearAllDirty(int pending)
{
    // The value is handed on as it is, so the flags are cleared only when it is 0.
    m_effect.SetAllDirty(pending);
    m_mic.SetAllDirty(pending);
    m_music.SetAllDirty(pending);
    m_outputs.SetAllDirty(pending);
}

void CKTV_Data::SetGraphRect(const CRect& plot)
{
    m_effect.SetGraphRect(plot);
    GetMic(0)->SetGraphRect(plot);
    GetMusic(0)->SetGraphRect(plot);
    for (int c = 0; c < m_outputs.GetSize(); ++c) GetOutput(c)->SetGraphRect(plot);
}

void CKTV_Data::Serialize(CArchive& ar)
{
    // Reading and writing share this one sequence, so reordering it would make existing archives
    // load into the wrong records.
    CObject::Serialize(ar);
    m_effect.Serialize(ar);
    m_mic.Serialize(ar);
    m_music.Serialize(ar);
    m_outputs.Serialize(ar);
}
