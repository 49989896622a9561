#pragma once
// A tiny memory file system mounted over a fresh folder while it lives:
// filled to the last byte, or read-only, so that a test can see what a full
// disk or a read-only folder does to a save. Mounting needs the right to
// mount (root here and in CI); elsewhere Mounted() is false and the test
// skips.

#include "platform/core/CString.h"
#include "tests/support/TempFolder.h"

class SmallFileSystem {
public:
    enum class State { Full, ReadOnly };

    explicit SmallFileSystem(State state);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    CString Path(const char* name) const { return m_folder.Path(name); }

private:
    TempFolder m_folder;
    bool m_mounted = false;
};
