#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.

#include <string>
#include <vector>

#include "platform/core/CString.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const CString& Path() const { return m_path; }
    // The path of an entry inside the folder.
    CString Path(const char* name) const { return m_path + "/" + name; }
    // Names of the entries in the folder, sorted (hidden ones included).
    std::vector<std::string> Entries() const;
    // Writes or reads a whole file directly (test set-up and checks).
    void WriteText(const char* name, const std::string& content) const;
    std::string ReadText(const char* name) const;

private:
    CString m_path;
};
