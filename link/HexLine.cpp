/*
 * Turns one line of HEX text into a checked record, then applies that record to the reader state
 * and the image. All validation happens in DecodeHexRecord before ParseHexLine writes anything.
 * The address record carries what earlier lines said over to later ones, so lines must be passed
 * in file order for the identity line to be recognised.
 */
#include "link/HexLine.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr char kStart = ':';
constexpr size_t kFixedBytes = 5;  // count, address high, address low, type, checksum
constexpr BYTE kDataRecord = 0x00;
constexpr BYTE kExtendedLinearAddress = 0x04;

// Positions in the address record.
constexpr size_t kModeZeroBytes = 4;
constexpr size_t kLineAddress = 6;
constexpr size_t kFlashAddress = 8;
constexpr size_t kDataAddress = 12;

std::optional<BYTE> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<BYTE>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<BYTE>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<BYTE>(c - 'a' + 10);
    return std::nullopt;
}

// The bytes of the digit pairs, or nothing when a character is no digit.
std::optional<std::vector<BYTE>> HexBytes(std::string_view digits)
{
    std::vector<BYTE> bytes;
    bytes.reserve(digits.size() / 2);
    // An unpaired last digit would be skipped silently here; DecodeHexRecord rules that out with
    // its length test.
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const std::optional<BYTE> high = HexDigit(digits[i]);
        const std::optional<BYTE> low = HexDigit(digits[i + 1]);
        if (!high || !low)
            return std::nullopt;
        bytes.push_back(static_cast<BYTE>(*high << 4 | *low));
    }
    return bytes;
}

bool IsIdentityLine(const std::array<BYTE, 16>& record)
{
    return record[0] == 0x08 && record[1] == 0x00 && record[kDataAddress] == 0x80 && record[kDataAddress + 1] == 0x00;
}

}  // namespace

std::optional<HexRecord> DecodeHexRecord(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    // A colon plus digit pairs always has an odd length, and a record without data has 11
    // characters, as in ":00000001FF".
    if (line.size() < 1 + 2 * kFixedBytes || line.front() != kStart || line.size() % 2 == 0)
        return std::nullopt;
    const std::optional<std::vector<BYTE>> bytes = HexBytes(line.substr(1));
    // The first byte counts only the data, so a count of 0x10 needs 21 bytes in all. The size test
    // before this ensures that byte exists.
    if (!bytes || bytes->size() != kFixedBytes + (*bytes)[0])
        return std::nullopt;
    // The checksum makes all bytes add up to 0 modulo 256: for ":00000001FF", 0x01 + 0xFF = 0x100,
    // which is 0 as a BYTE.
    if (std::accumulate(bytes->begin(), bytes->end(), BYTE{0}, [](BYTE sum, BYTE b) { return BYTE(sum + b); }) != 0)
        return std::nullopt;
    HexRecord record{(*bytes)[1], (*bytes)[2], (*bytes)[3], {}};
    record.data.assign(bytes->begin() + 4, bytes->end() - 1);
    return record;
}

bool ParseHexLine(std::string_view line, int mode, HexReaderState& reader, std::vector<BYTE>& mcuImage)
{
    const std::optional<HexRecord> record = DecodeHexRecord(line);
    if (!record)
        return false;
    std::array<BYTE, 16>& address = reader.addressRecord;
    const std::vector<BYTE>& data = record->data;
    // This applies to every record type, and the minimum covers records with fewer than two data
    // bytes.
    if (mode == 0)
        std::copy_n(data.begin(), std::min<size_t>(data.size(), 2), address.begin() + kModeZeroBytes);
    if (mode == 1) {
        mcuImage.insert(mcuImage.end(), {record->addressHigh, record->addressLow});
        address[kLineAddress] = record->addressHigh;
        address[kLineAddress + 1] = record->addressLow;
    }
    if (record->type == kDataRecord) {
        mcuImage.insert(mcuImage.end(), data.begin(), data.end());
        address[kDataAddress] = record->addressHigh;
        address[kDataAddress + 1] = record->addressLow;
    }
    if (record->type == kExtendedLinearAddress) {
        if (mode == 0)
            mcuImage.insert(mcuImage.end(), data.begin(), data.end());
        // A record may hold up to 255 data bytes, so the copy is cut at the 16 bytes of the
        // address record.
        std::copy_n(data.begin(), std::min(data.size(), address.size()), address.begin());
    }
    // Tested after this line's own address was stored, so the data record at 0x8000 is itself
    // recognised and its data is the identity.
    if (IsIdentityLine(address)) {
        // With 08 00 kept in mode 0 and 50 00 in mode 1, bytes 8..11 become 08 00 50 00, the value
        // CheckFirmwareIdentity requires.
        std::copy_n(address.begin() + kModeZeroBytes, 4, address.begin() + kFlashAddress);
        // Clearing first leaves zeros after a shorter identity instead of the end of an earlier
        // one.
        reader.identity.fill(0);
        std::copy_n(data.begin(), std::min(data.size(), reader.identity.size()), reader.identity.begin());
    }
    return true;
}
