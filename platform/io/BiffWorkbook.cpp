#include "platform/io/BiffWorkbook.h"

#include <algorithm>
#include <unordered_map>

#include "platform/io/LittleEndian.h"

namespace {

enum RecordType : uint16_t {
    kBof = 0x0809,
    kEof = 0x000A,
    kInterfaceHeader = 0x00E1,
    kMms = 0x00C1,
    kInterfaceEnd = 0x00E2,
    kWriteAccess = 0x005C,
    kCodePage = 0x0042,
    kWindow1 = 0x003D,
    kDateMode = 0x0022,
    kFont = 0x0031,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kContinue = 0x003C,
    kExtSst = 0x00FF,
    kWsBool = 0x0081,
    kDimensions = 0x0200,
    kLabelSst = 0x00FD,
    kWindow2 = 0x023E,
};

constexpr size_t kMaxRecordData = 8224;
constexpr uint16_t kUtf16CodePage = 1200;
// The first 15 formats are the built-in cell styles; the 16th is the default cell format.
constexpr uint16_t kStyleFormats = 15;
constexpr uint16_t kCellFormat = 15;
constexpr uint8_t kHighBytes = 0x01;  // the characters of a string are 16-bit

void PutRecord(std::string& stream, uint16_t type, const std::string& data)
{
    Put16(stream, type);
    Put16(stream, static_cast<uint16_t>(data.size()));
    stream += data;
}

std::string Bof(uint16_t substream)
{
    std::string data;
    Put16(data, 0x0600);  // BIFF8
    Put16(data, substream);
    Put16(data, 0x0DBB);  // build and year of the writing program's format
    Put16(data, 0x07CC);
    Put32(data, 0);
    Put32(data, 0x06);  // the oldest version that wrote into the file: BIFF8
    return data;
}

std::string Number16(uint16_t value)
{
    std::string data;
    Put16(data, value);
    return data;
}

std::string WriteAccess()
{
    static constexpr char kUser[] = "DSP Tuner";
    std::string data;
    Put16(data, sizeof(kUser) - 1);
    Put8(data, 0);  // 8-bit characters
    data += kUser;
    data.resize(112, ' ');
    return data;
}

std::string Window1()
{
    std::string data;
    for (const uint16_t value : {0, 0, 0x3000, 0x2000})  // position and size in twips
        Put16(data, value);
    Put16(data, 0x0038);  // scroll bars and sheet tabs shown
    Put16(data, 0);       // the first sheet is current and shown first
    Put16(data, 0);
    Put16(data, 1);    // one sheet selected
    Put16(data, 600);  // tab bar width, per mille
    return data;
}

std::string Font()
{
    static constexpr char16_t kName[] = u"Arial";
    std::string data;
    Put16(data, 200);     // 10 points in twentieths
    Put16(data, 0);       // no italic, strike-out, outline or shadow
    Put16(data, 0x7FFF);  // the window text colour
    Put16(data, 400);     // normal weight
    Put16(data, 0);       // no super- or subscript
    Put8(data, 0);        // no underline
    Put8(data, 0);        // family
    Put8(data, 0);        // character set
    Put8(data, 0);
    Put8(data, std::size(kName) - 1);
    Put8(data, kHighBytes);
    PutUtf16(data, kName);
    return data;
}

// A style format stands on its own; a cell format has style 0 as its parent.
std::string Xf(bool style)
{
    std::string data;
    Put16(data, 0);                        // font
    Put16(data, 0);                        // number format: General
    Put16(data, style ? 0xFFF5 : 0x0001);  // locked; style flag and no parent, or parent 0
    Put8(data, 0x20);                      // general horizontal, bottom vertical alignment
    Put8(data, 0);                         // no rotation
    Put8(data, 0);                         // no indent
    Put8(data, style ? 0xF4 : 0x00);       // which attributes the format sets apart from its parent
    Put32(data, 0);                        // no borders
    Put32(data, 0);
    Put16(data, 0x20C0);  // pattern colours: the system's foreground and background
    return data;
}

std::string NormalStyle()
{
    std::string data;
    Put16(data, 0x8000);  // built in, format 0
    Put8(data, 0);        // "Normal"
    Put8(data, 0xFF);
    return data;
}

// The sheet's position is written as 0 here and put in once the globals end.
std::string BoundSheet(const std::u16string& name)
{
    std::string data;
    Put32(data, 0);
    Put8(data, 0);  // visible
    Put8(data, 0);  // worksheet
    Put8(data, static_cast<uint8_t>(name.size()));
    Put8(data, kHighBytes);
    PutUtf16(data, name);
    return data;
}

// Every distinct text once, in the order of first use; cells name them by index.
struct SharedStrings {
    std::vector<const std::u16string*> texts;
    std::unordered_map<std::u16string, uint32_t> index;
    uint32_t uses = 0;

    explicit SharedStrings(const BiffSheet& sheet)
    {
        for (const auto& row : sheet.rows)
            for (const std::u16string& cell : row)
                if (!cell.empty()) {
                    ++uses;
                    const auto [entry, added] = index.emplace(cell, static_cast<uint32_t>(texts.size()));
                    if (added)
                        texts.push_back(&entry->first);
                }
    }
};

// Where a string starts: in which record of the table, at which offset of its data.
struct StringPlace {
    size_t record;
    size_t offset;
};

// The SST record and its CONTINUE records. A string's length and flags stay
// together with at least its first character; where its characters go on in
// the next record, that record starts with the flags again.
class StringTableWriter {
public:
    explicit StringTableWriter(const SharedStrings& strings)
    {
        m_records.emplace_back();
        Put32(m_records.back(), strings.uses);
        Put32(m_records.back(), static_cast<uint32_t>(strings.texts.size()));
        for (const std::u16string* text : strings.texts)
            Add(*text);
    }
    const std::vector<std::string>& Records() const { return m_records; }
    const std::vector<StringPlace>& Places() const { return m_places; }

private:
    size_t Room() const { return kMaxRecordData - m_records.back().size(); }
    void Add(const std::u16string& text)
    {
        if (Room() < 3 + 2)
            m_records.emplace_back();
        m_places.push_back({m_records.size() - 1, m_records.back().size()});
        Put16(m_records.back(), static_cast<uint16_t>(text.size()));
        Put8(m_records.back(), kHighBytes);
        for (size_t done = 0; done < text.size();) {
            if (Room() < 2) {
                m_records.emplace_back();
                Put8(m_records.back(), kHighBytes);
            }
            const size_t count = std::min(Room() / 2, text.size() - done);
            PutUtf16(m_records.back(), std::u16string_view(text).substr(done, count));
            done += count;
        }
    }

    std::vector<std::string> m_records;
    std::vector<StringPlace> m_places;
};

// EXTSST lets a reader find every nth string: its stream position and its
// offset in its record, counted from the record's header. Readers expect at
// most 128 such buckets; only past 8 million distinct texts are there more.
std::string ExtSst(const StringTableWriter& table, size_t tableStart)
{
    const std::vector<StringPlace>& places = table.Places();
    const size_t perBucket = std::clamp<size_t>((places.size() + 127) / 128, 8, 0xFFFF);
    std::vector<size_t> recordStarts;
    for (size_t at = tableStart; const std::string& record : table.Records()) {
        recordStarts.push_back(at);
        at += 4 + record.size();
    }
    std::string data;
    Put16(data, static_cast<uint16_t>(perBucket));
    for (size_t i = 0; i < places.size(); i += perBucket) {
        const StringPlace& place = places[i];
        Put32(data, static_cast<uint32_t>(recordStarts[place.record] + 4 + place.offset));
        Put16(data, static_cast<uint16_t>(4 + place.offset));
        Put16(data, 0);
    }
    return data;
}

void PutStringTable(std::string& stream, const SharedStrings& strings)
{
    const StringTableWriter table(strings);
    const size_t start = stream.size();
    for (size_t i = 0; i < table.Records().size(); ++i)
        PutRecord(stream, i == 0 ? kSst : kContinue, table.Records()[i]);
    PutRecord(stream, kExtSst, ExtSst(table, start));
}

// Returns where the sheet's position goes in BOUNDSHEET.
size_t PutGlobals(std::string& stream, const BiffSheet& sheet, const SharedStrings& strings)
{
    PutRecord(stream, kBof, Bof(0x0005));
    PutRecord(stream, kInterfaceHeader, Number16(kUtf16CodePage));
    PutRecord(stream, kMms, Number16(0));
    PutRecord(stream, kInterfaceEnd, {});
    PutRecord(stream, kWriteAccess, WriteAccess());
    PutRecord(stream, kCodePage, Number16(kUtf16CodePage));
    PutRecord(stream, kWindow1, Window1());
    PutRecord(stream, kDateMode, Number16(0));
    // Font index 4 is never used, so readers expect at least four fonts before it.
    for (int i = 0; i < 4; ++i)
        PutRecord(stream, kFont, Font());
    for (uint16_t i = 0; i < kStyleFormats; ++i)
        PutRecord(stream, kXf, Xf(true));
    PutRecord(stream, kXf, Xf(false));
    PutRecord(stream, kStyle, NormalStyle());
    const size_t sheetPosition = stream.size() + 4;
    PutRecord(stream, kBoundSheet, BoundSheet(sheet.name));
    PutStringTable(stream, strings);
    PutRecord(stream, kEof, {});
    return sheetPosition;
}

std::string Dimensions(const BiffSheet& sheet)
{
    size_t columns = 0;
    for (const auto& row : sheet.rows)
        columns = std::max(columns, row.size());
    std::string data;
    Put32(data, 0);
    Put32(data, static_cast<uint32_t>(sheet.rows.size()));  // one past the last row
    Put16(data, 0);
    Put16(data, static_cast<uint16_t>(columns));
    Put16(data, 0);
    return data;
}

std::string LabelSst(size_t row, size_t column, uint32_t text)
{
    std::string data;
    Put16(data, static_cast<uint16_t>(row));
    Put16(data, static_cast<uint16_t>(column));
    Put16(data, kCellFormat);
    Put32(data, text);
    return data;
}

std::string Window2()
{
    std::string data;
    Put16(data, 0x06B6);  // grid in its automatic colour, headers, zeros, outline symbols; selected and active
    Put16(data, 0);       // top row
    Put16(data, 0);       // left column
    Put16(data, 64);      // grid line colour: the system's
    Put16(data, 0);
    Put16(data, 0);  // zoom: the defaults
    Put16(data, 0);
    Put32(data, 0);
    return data;
}

void PutSheet(std::string& stream, const BiffSheet& sheet, const SharedStrings& strings)
{
    PutRecord(stream, kBof, Bof(0x0010));
    // Marks the sheet as a worksheet (not a dialog sheet), with the usual outline and page break settings.
    PutRecord(stream, kWsBool, Number16(0x04C1));
    PutRecord(stream, kDimensions, Dimensions(sheet));
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        for (size_t c = 0; c < sheet.rows[r].size(); ++c)
            if (!sheet.rows[r][c].empty())
                PutRecord(stream, kLabelSst, LabelSst(r, c, strings.index.at(sheet.rows[r][c])));
    PutRecord(stream, kWindow2, Window2());
    PutRecord(stream, kEof, {});
}

}  // namespace

std::string BuildBiffWorkbook(const BiffSheet& sheet)
{
    const SharedStrings strings(sheet);
    std::string stream;
    const size_t sheetPosition = PutGlobals(stream, sheet, strings);
    Patch32(stream, sheetPosition, static_cast<uint32_t>(stream.size()));
    PutSheet(stream, sheet, strings);
    return stream;
}
