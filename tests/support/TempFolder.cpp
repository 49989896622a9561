/*
 * Creates a uniquely named folder, offers tests direct access to its files, and deletes the whole
 * tree on destruction.
 */
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dsp-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = CString(pattern);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(m_path.str(), ignored);
}

std::vector<std::string> TempFolder::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path.str()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void TempFolder::WriteText(const char* name, const std::string& content) const
{
    std::ofstream(Path(name).str(), std::ios::binary) << content;
}

std::string TempFolder::ReadText(const char* name) const
{
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(Path(name).str(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
