#pragma once
// Appending little-endian numbers and UTF-16 texts to a byte string, as the
// spreadsheet and compound file formats lay them out.

#include <cstdint>
#include <string>

inline void Put8(std::string& out, uint8_t value)
{
    out += static_cast<char>(value);
}

inline void Put16(std::string& out, uint16_t value)
{
    Put8(out, static_cast<uint8_t>(value));
    Put8(out, static_cast<uint8_t>(value >> 8));
}

inline void Put32(std::string& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

inline void PutUtf16(std::string& out, std::u16string_view text)
{
    for (const char16_t c : text)
        Put16(out, static_cast<uint16_t>(c));
}

// Overwrites four bytes already written, for a position known only later.
inline void Patch32(std::string& out, size_t at, uint32_t value)
{
    std::string bytes;
    Put32(bytes, value);
    out.replace(at, 4, bytes);
}
