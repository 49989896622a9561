/*
 * Moves typed values between a CFile and memory through one buffer, in one direction per archive.
 * Numbers go through the little-endian helpers and strings through the counted-byte ones, and both
 * end in Read or Write, which check the mode and refill or flush the buffer. Close finishes the
 * work and reports failures; Abort drops the buffer. Either one detaches the file, after which
 * reading and writing throw.
 */
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/core/TextCodec.h"

namespace {

constexpr BYTE kLongerLength = 0xFF;
constexpr WORD kLongestLength = 0xFFFF;
// Wide-character strings carry this 16-bit marker; this program never writes them.
constexpr WORD kWideMarker = 0xFFFE;
// Long strings are read in pieces, so that a damaged length cannot demand more
// memory than the file really holds.
constexpr size_t kStringPiece = 1 << 16;

}  // namespace

// The number of exceptions in flight is remembered so that the destructor can tell a new one from
// those already active here.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_file(file),
      m_mode(mode),
      m_bufferSize(static_cast<size_t>(std::max(bufferSize, 16))),
      m_uncaughtAtStart(std::uncaught_exceptions())
{
    m_buffer.reserve(m_bufferSize);
}

CArchive::~CArchive()
{
    if (!m_file)
        return;
    // While a new exception unwinds the stack, buffered data is discarded, so a half-finished
    // object is not flushed.
    if ((m_mode & bNoFlushOnDelete) || std::uncaught_exceptions() > m_uncaughtAtStart) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (const CException&) {
        // A destructor cannot report; callers that must know call Close().
    }
}

// Returns fewer bytes than asked only when the file gives no more; callers that need them all use
// ReadExactly.
UINT CArchive::Read(void* buffer, UINT count)
{
    RequireMode(true);
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_taken == m_buffer.size()) {
            m_buffer.resize(m_bufferSize);
            // The buffer is shrunk to the bytes really read, so its size marks the end of valid
            // data.
            m_buffer.resize(m_file->Read(m_buffer.data(), static_cast<UINT>(m_bufferSize)));
            m_taken = 0;
            if (m_buffer.empty())
                break;
        }
        const size_t n = std::min<size_t>(count - done, m_buffer.size() - m_taken);
        std::memcpy(out + done, m_buffer.data() + m_taken, n);
        m_taken += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExactly(void* buffer, UINT count)
{
    if (Read(buffer, count) < count)
        ThrowArchive(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count)
{
    RequireMode(false);
    const auto* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        // A full buffer is flushed only when more bytes arrive, so the last ones wait for Flush or
        // Close.
        if (m_buffer.size() == m_bufferSize)
            Flush();
        const size_t n = std::min<size_t>(count, m_bufferSize - m_buffer.size());
        m_buffer.insert(m_buffer.end(), in, in + n);
        in += n;
        count -= static_cast<UINT>(n);
    }
}

void CArchive::WriteCountedBytes(const std::string& bytes)
{
    const size_t length = bytes.size();
    if (length > 0xFFFFFFFFu)
        ThrowArchive(CArchiveException::genericException);
    // Lengths up to 254 take one byte. 300 is written as FF 2C 01, and from 0xFFFE on a 32-bit
    // length follows FF FF FF, which keeps the wide marker unambiguous.
    if (length < kLongerLength) {
        *this << static_cast<BYTE>(length);
    } else if (length < kWideMarker) {
        *this << kLongerLength << static_cast<WORD>(length);
    } else {
        *this << kLongerLength << kLongestLength << static_cast<DWORD>(length);
    }
    Write(bytes.data(), static_cast<UINT>(length));
}

std::string CArchive::ReadCountedBytes(size_t longest)
{
    size_t length = static_cast<BYTE>(ReadLittleEndian(1));
    if (length == kLongerLength) {
        length = static_cast<WORD>(ReadLittleEndian(2));
        if (length == kWideMarker)
            ThrowArchive(CArchiveException::badSchema);
        if (length == kLongestLength)
            length = static_cast<DWORD>(ReadLittleEndian(4));
    }
    // Checked before any string byte is read or stored.
    if (length > longest)
        ThrowArchive(CArchiveException::badIndex);
    std::string bytes;
    while (bytes.size() < length) {
        const size_t start = bytes.size();
        const size_t n = std::min(kStringPiece, length - start);
        bytes.resize(start + n);
        ReadExactly(bytes.data() + start, static_cast<UINT>(n));
    }
    return bytes;
}

void CArchive::Flush()
{
    if (!m_file)
        return;
    if (IsStoring()) {
        if (!m_buffer.empty())
            m_file->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    } else if (m_taken < m_buffer.size()) {
        // Gives back what was read ahead: with 4096 bytes buffered and 100 taken, the file moves
        // back 3996, to the first byte not yet consumed.
        m_file->Seek(-static_cast<LONGLONG>(m_buffer.size() - m_taken), CFile::current);
    }
    m_buffer.clear();
    m_taken = 0;
}

void CArchive::Close()
{
    try {
        Flush();
    } catch (...) {
        // Detaching the file keeps the destructor from trying the failed flush again.
        Abort();
        throw;
    }
    m_file = nullptr;
}

// Unlike Flush, this does not move the file back, so after loading its position may lie beyond the
// last byte consumed.
void CArchive::Abort()
{
    m_buffer.clear();
    m_taken = 0;
    m_file = nullptr;
}

CArchive& CArchive::operator<<(float v)
{
    DWORD bits;
    // Copies the bit pattern, so the value is stored exactly and not converted to an integer.
    std::memcpy(&bits, &v, sizeof bits);
    return *this << bits;
}

CArchive& CArchive::operator<<(double v)
{
    ULONGLONG bits;
    std::memcpy(&bits, &v, sizeof bits);
    return *this << bits;
}

CArchive& CArchive::operator<<(const CString& v)
{
    // The stored length therefore counts GBK bytes, not the UTF-8 bytes held in memory.
    WriteCountedBytes(Utf8ToGbk(v));
    return *this;
}

CArchive& CArchive::operator>>(float& v)
{
    const auto bits = static_cast<DWORD>(ReadLittleEndian(4));
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    const ULONGLONG bits = ReadLittleEndian(8);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(CString& v)
{
    v = GbkToUtf8(ReadCountedBytes());
    return *this;
}

// The size may be at most 8. The lowest byte goes first whatever the machine's byte order: 0x1234
// in two bytes is 34 12.
CArchive& CArchive::WriteLittleEndian(ULONGLONG value, int size)
{
    BYTE bytes[8];
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    Write(bytes, static_cast<UINT>(size));
    return *this;
}

ULONGLONG CArchive::ReadLittleEndian(int size)
{
    BYTE bytes[8];
    ReadExactly(bytes, static_cast<UINT>(size));
    ULONGLONG value = 0;
    // Starts from the last byte, the highest one, so each shift moves the earlier bytes up into
    // place.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void CArchive::RequireMode(bool loading) const
{
    // Tested before the mode, so a closed archive gives the generic cause in both directions.
    if (!m_file)
        ThrowArchive(CArchiveException::genericException);
    if (loading != IsLoading())
        ThrowArchive(loading ? CArchiveException::writeOnly : CArchiveException::readOnly);
}

void CArchive::ThrowArchive(int cause) const
{
    // The path is empty once the file has been detached.
    throw CArchiveException(cause, m_file ? m_file->GetFilePath() : CString());
}
