#pragma once
// A new version of a file is written to a temporary file in the same folder and
// renamed over the old one only when it is complete, so a failed or abandoned
// save never leaves a damaged file behind.

#include <string>

class FileReplacement {
public:
    // Opens the temporary file beside target with the given open(2) access
    // flags (O_WRONLY or O_RDWR); returns its descriptor, or -1 with errno set.
    int Begin(const std::string& target, int accessFlags);
    // Closes fd and puts the temporary file in place of the target; returns 0,
    // or the errno value of the step that failed (the temporary file is then removed).
    int Commit(int fd);
    // Closes fd and removes the temporary file; the target stays as it was.
    void Discard(int fd);
    bool Active() const { return !m_temporary.empty(); }

private:
    std::string m_target;
    std::string m_temporary;
};
