#pragma once
// Whole-file reads and safe whole-file writes.

#include <cstdint>
#include <vector>

#include "platform/core/CException.h"

// Reads the file into bytes; false (bytes untouched) when it cannot be opened
// or read, or is longer than maxLength. error (optional) tells why.
bool ReadWholeFile(const char* path, std::vector<BYTE>& bytes, size_t maxLength = SIZE_MAX,
                   CFileException* error = nullptr);
// Writes the bytes to a temporary file beside path and renames it over path;
// false when that fails, and then the old file is unchanged.
bool WriteFileAtomically(const char* path, const void* data, size_t length, CFileException* error = nullptr);
