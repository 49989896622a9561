#pragma once
// Archive in the class library's binary form over a CFile: little-endian
// integers and IEEE doubles, strings with a length prefix (one byte below 255;
// 0xFF then 16 bits below 0xFFFE; 0xFF, 0xFFFF then 32 bits) and no
// terminator. Strings are kept in files as GBK bytes and as UTF-8 in CString.
//
// Reading past the end throws CArchiveException(endOfFile); the bytes before
// that point are already in place. A wide-character string (16-bit marker
// 0xFFFE), which this program never writes, is refused with badSchema.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/CException.h"
#include "platform/core/CFile.h"

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // buffer is accepted for the class library's signature; the archive keeps its own.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    // Closes (a storing archive flushes) unless bNoFlushOnDelete was given or an exception unwinds.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return (m_mode & load) != 0; }
    bool IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_file; }

    // Raw bytes. Read returns fewer than count only at the end of the file;
    // ReadExactly copies what there is and then throws endOfFile.
    UINT Read(void* buffer, UINT count);
    void ReadExactly(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Length-prefixed bytes as they stand, for fields that already hold GBK.
    // A declared length over `longest` throws before anything is read.
    void WriteCountedBytes(const std::string& bytes);
    std::string ReadCountedBytes(size_t longest = SIZE_MAX);

    // Storing: writes the buffer to the file. Loading: gives the file back its
    // logical position (the bytes not yet taken from the buffer).
    void Flush();
    void Close();
    // Detaches from the file without writing what is buffered.
    void Abort();

    CArchive& operator<<(BYTE v) { return WriteLittleEndian(v, 1); }
    CArchive& operator<<(char v) { return WriteLittleEndian(static_cast<BYTE>(v), 1); }
    CArchive& operator<<(WORD v) { return WriteLittleEndian(v, 2); }
    CArchive& operator<<(short v) { return WriteLittleEndian(static_cast<WORD>(v), 2); }
    CArchive& operator<<(int v) { return WriteLittleEndian(static_cast<DWORD>(v), 4); }
    CArchive& operator<<(unsigned v) { return WriteLittleEndian(v, 4); }
    CArchive& operator<<(LONGLONG v) { return WriteLittleEndian(static_cast<ULONGLONG>(v), 8); }
    CArchive& operator<<(ULONGLONG v) { return WriteLittleEndian(v, 8); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& v);

    CArchive& operator>>(BYTE& v) { v = static_cast<BYTE>(ReadLittleEndian(1)); return *this; }
    CArchive& operator>>(char& v) { v = static_cast<char>(ReadLittleEndian(1)); return *this; }
    CArchive& operator>>(WORD& v) { v = static_cast<WORD>(ReadLittleEndian(2)); return *this; }
    CArchive& operator>>(short& v) { v = static_cast<short>(ReadLittleEndian(2)); return *this; }
    CArchive& operator>>(int& v) { v = static_cast<int>(ReadLittleEndian(4)); return *this; }
    CArchive& operator>>(unsigned& v) { v = static_cast<unsigned>(ReadLittleEndian(4)); return *this; }
    CArchive& operator>>(LONGLONG& v) { v = static_cast<LONGLONG>(ReadLittleEndian(8)); return *this; }
    CArchive& operator>>(ULONGLONG& v) { v = ReadLittleEndian(8); return *this; }
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& v);

private:
    CArchive& WriteLittleEndian(ULONGLONG value, int size);
    ULONGLONG ReadLittleEndian(int size);
    void RequireMode(bool loading) const;
    [[noreturn]] void ThrowArchive(int cause) const;

    CFile* m_file;
    UINT m_mode;
    size_t m_bufferSize;
    std::vector<BYTE> m_buffer;
    size_t m_taken = 0;  // loading: bytes of m_buffer already read
    int m_uncaughtAtStart;
};
