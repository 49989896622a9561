#include "platform/core/WholeFile.h"

#include <cerrno>
#include <algorithm>
#include <limits>

#include "platform/core/CFile.h"

namespace {

// Whole files go through in pieces that fit the file's 32-bit counts.
constexpr size_t kPiece = 1u << 30;

}  // namespace

bool ReadWholeFile(const char* path, std::vector<BYTE>& bytes, size_t maxLength, CFileException* error)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, error))
        return false;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > maxLength || length > std::numeric_limits<size_t>::max()) {
            if (error)
                *error = CFileException(CFileException::invalidFile, EFBIG, file.GetFilePath());
            return false;
        }
        std::vector<BYTE> content(static_cast<size_t>(length));
        size_t done = 0;
        while (done < content.size()) {
            const UINT n = file.Read(content.data() + done, static_cast<UINT>(std::min(kPiece, content.size() - done)));
            if (n == 0)
                break;
            done += n;
        }
        content.resize(done);  // the file shrank while being read
        bytes = std::move(content);
        return true;
    } catch (const CFileException& e) {
        if (error)
            *error = e;
        return false;
    }
}

bool WriteFileAtomically(const char* path, const void* data, size_t length, CFileException* error)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, error))
        return false;
    try {
        const auto* in = static_cast<const BYTE*>(data);
        for (size_t done = 0; done < length;) {
            const size_t n = std::min(kPiece, length - done);
            file.Write(in + done, static_cast<UINT>(n));
            done += n;
        }
        file.Close();
        return true;
    } catch (const CFileException& e) {
        file.Abort();
        if (error)
            *error = e;
        return false;
    }
}
