#pragma once
// Points the settings store at a fresh temporary folder while it lives, so
// that tests never read or change the user's own settings.

#include "platform/core/Registry.h"
#include "tests/support/TempFolder.h"

class TempSettings {
public:
    TempSettings() { SetSettingsFolder(m_folder.Path()); }
    ~TempSettings() { SetSettingsFolder(nullptr); }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    const TempFolder& Folder() const { return m_folder; }
    // Reads the settings file again, as a new start of the program would.
    void Reload() const { SetSettingsFolder(m_folder.Path()); }

private:
    TempFolder m_folder;
};
