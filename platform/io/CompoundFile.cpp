#include "platform/io/CompoundFile.h"

#include <vector>

#include "platform/io/LittleEndian.h"

namespace {

constexpr size_t kSectorSize = 512;
constexpr size_t kIdsPerSector = kSectorSize / 4;
constexpr size_t kHeaderFatIds = 109;  // FAT sectors listed in the header; more need DIFAT sectors
constexpr size_t kMiniStreamCutoff = 4096;
constexpr size_t kEntrySize = 128;

constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

size_t SectorsFor(size_t bytes, size_t perSector)
{
    return (bytes + perSector - 1) / perSector;
}

// Where each part goes: the stream's sectors first, then one directory
// sector, the FAT sectors and the DIFAT sectors.
struct Layout {
    size_t streamSectors = 0;
    size_t fatSectors = 0;
    size_t difatSectors = 0;

    uint32_t Directory() const { return static_cast<uint32_t>(streamSectors); }
    uint32_t FirstFat() const { return Directory() + 1; }
    uint32_t FirstDifat() const { return FirstFat() + static_cast<uint32_t>(fatSectors); }
    size_t Total() const { return streamSectors + 1 + fatSectors + difatSectors; }
};

// The FAT describes its own sectors and the DIFAT ones, so their counts grow together until they cover everything.
Layout PlanLayout(size_t streamBytes)
{
    Layout layout;
    layout.streamSectors = SectorsFor(streamBytes, kSectorSize);
    for (;;) {
        const size_t fat = SectorsFor(layout.Total(), kIdsPerSector);
        const size_t difat = fat > kHeaderFatIds ? SectorsFor(fat - kHeaderFatIds, kIdsPerSector - 1) : 0;
        if (fat == layout.fatSectors && difat == layout.difatSectors)
            return layout;
        layout.fatSectors = fat;
        layout.difatSectors = difat;
    }
}

std::vector<uint32_t> BuildFat(const Layout& layout)
{
    std::vector<uint32_t> fat(layout.fatSectors * kIdsPerSector, kFree);
    for (size_t i = 0; i < layout.streamSectors; ++i)
        fat[i] = i + 1 < layout.streamSectors ? static_cast<uint32_t>(i + 1) : kEndOfChain;
    fat[layout.Directory()] = kEndOfChain;
    for (size_t i = 0; i < layout.fatSectors; ++i)
        fat[layout.FirstFat() + i] = kFatSector;
    for (size_t i = 0; i < layout.difatSectors; ++i)
        fat[layout.FirstDifat() + i] = kDifatSector;
    return fat;
}

// The FAT sector holding the nth part of the FAT, or a free mark past its end.
uint32_t FatSectorId(const Layout& layout, size_t n)
{
    return n < layout.fatSectors ? layout.FirstFat() + static_cast<uint32_t>(n) : kFree;
}

std::string Header(const Layout& layout)
{
    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');  // class id
    Put16(header, 0x003E);    // minor version
    Put16(header, 0x0003);    // major version: 512-byte sectors
    Put16(header, 0xFFFE);    // little-endian
    Put16(header, 9);         // sector size 2^9
    Put16(header, 6);         // mini sector size 2^6
    header.append(6, '\0');
    Put32(header, 0);  // directory sectors: not counted in version 3
    Put32(header, static_cast<uint32_t>(layout.fatSectors));
    Put32(header, layout.Directory());
    Put32(header, 0);  // transactions: none
    Put32(header, kMiniStreamCutoff);
    Put32(header, kEndOfChain);  // no mini FAT
    Put32(header, 0);
    Put32(header, layout.difatSectors ? layout.FirstDifat() : kEndOfChain);
    Put32(header, static_cast<uint32_t>(layout.difatSectors));
    for (size_t i = 0; i < kHeaderFatIds; ++i)
        Put32(header, FatSectorId(layout, i));
    return header;
}

std::string DirectoryEntry(const std::u16string& name, uint8_t type, uint32_t child, uint32_t start, uint32_t size)
{
    std::string entry;
    PutUtf16(entry, name);
    entry.resize(64, '\0');  // the name with its terminating NUL
    Put16(entry, name.empty() ? 0 : static_cast<uint16_t>((name.size() + 1) * 2));
    Put8(entry, type);
    Put8(entry, name.empty() ? 0 : 1);  // black in the red-black tree of one node
    Put32(entry, kNoStream);           // left sibling
    Put32(entry, kNoStream);           // right sibling
    Put32(entry, child);
    entry.append(16 + 4 + 8 + 8, '\0');  // class id, state bits, creation and change times
    Put32(entry, start);
    Put32(entry, size);
    Put32(entry, 0);  // high half of the size
    return entry;
}

std::string DirectorySector(const std::u16string& streamName, size_t streamBytes)
{
    constexpr uint8_t kUnused = 0, kStream = 2, kRoot = 5;
    std::string sector = DirectoryEntry(u"Root Entry", kRoot, 1, kEndOfChain, 0);
    sector += DirectoryEntry(streamName, kStream, kNoStream, 0, static_cast<uint32_t>(streamBytes));
    while (sector.size() < kSectorSize)
        sector += DirectoryEntry(u"", kUnused, kNoStream, 0, 0);
    return sector;
}

// Each DIFAT sector lists the FAT sectors past the header's 109 and ends with the next DIFAT sector.
std::string DifatSectors(const Layout& layout)
{
    std::string sectors;
    size_t next = kHeaderFatIds;
    for (size_t i = 0; i < layout.difatSectors; ++i) {
        for (size_t k = 0; k + 1 < kIdsPerSector; ++k)
            Put32(sectors, FatSectorId(layout, next++));
        Put32(sectors, i + 1 < layout.difatSectors ? layout.FirstDifat() + static_cast<uint32_t>(i + 1) : kEndOfChain);
    }
    return sectors;
}

}  // namespace

std::string BuildCompoundFile(const std::u16string& streamName, std::string stream)
{
    if (stream.size() < kMiniStreamCutoff)
        stream.resize(kMiniStreamCutoff, '\0');
    const size_t streamBytes = stream.size();
    const Layout layout = PlanLayout(streamBytes);
    std::string file = Header(layout);
    file += stream;
    file.resize(kSectorSize * (1 + layout.streamSectors), '\0');
    file += DirectorySector(streamName, streamBytes);
    for (const uint32_t id : BuildFat(layout))
        Put32(file, id);
    file += DifatSectors(layout);
    return file;
}
