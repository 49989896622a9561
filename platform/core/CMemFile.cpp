#include "platform/core/CMemFile.h"

#include <algorithm>
#include <cstring>

BOOL CMemFile::Open(const char*, UINT, CFileException* error)
{
    // A memory file has no name to open.
    if (error)
        *error = CFileException(CFileException::genericException);
    return FALSE;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    const size_t n = std::min<size_t>(count, m_data.size() - std::min(m_position, m_data.size()));
    if (n > 0)
        std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (m_position + count > m_data.size())
        m_data.resize(m_position + count);
    if (count > 0)
        std::memcpy(m_data.data() + m_position, buffer, count);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const LONGLONG base = from == current ? static_cast<LONGLONG>(m_position)
                          : from == end   ? static_cast<LONGLONG>(m_data.size())
                                          : 0;
    if (base + offset < 0)
        throw CFileException(CFileException::badSeek);
    m_position = static_cast<size_t>(base + offset);
    return m_position;
}
