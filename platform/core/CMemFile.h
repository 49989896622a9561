#pragma once
// A file held in memory: archives built and read without touching the disk.

#include <vector>

#include "platform/core/CFile.h"

class CMemFile : public CFile {
public:
    CMemFile() = default;
    CMemFile(const BYTE* data, UINT length) : m_data(data, data + length) {}
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

    BOOL Open(const char*, UINT, CFileException* error = nullptr) override;
    bool IsOpen() const override { return true; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_data.size(); }
    ULONGLONG GetPosition() const override { return m_position; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    const std::vector<BYTE>& Bytes() const { return m_data; }

private:
    std::vector<BYTE> m_data;
    size_t m_position = 0;
};
