#pragma once
// Makes a folder the current directory for as long as the object lives, and
// the one before current again when it goes.

#include <unistd.h>

#include <string>

class WorkingFolder {
public:
    explicit WorkingFolder(const char* folder)
    {
        char previous[4096] = {};
        if (getcwd(previous, sizeof previous))
            m_previous = previous;
        m_entered = chdir(folder) == 0;
    }
    ~WorkingFolder()
    {
        if (!m_previous.empty() && chdir(m_previous.c_str()) != 0)
            m_entered = false;
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool Entered() const { return m_entered; }

private:
    std::string m_previous;
    bool m_entered = false;
};
