#pragma once
// The preset files on the computer: the current preset ("*.jssh") and all
// presets ("*.jsah"), each a formatted JSON document scrambled by position.
// A file carries the preset name, the music input block and the six output
// blocks of each image, and the listening-position delays.
//
// A load reads and checks the whole file before it changes anything: a file
// that fails any check leaves the images, the delays and the header as they
// were. A save writes beside the old file and replaces it only when complete.

#include <array>
#include <vector>

#include "model/DeviceImage.h"
#include "platform/core/CString.h"
#include "presets/JsonTree.h"
#include "presets/PresetHeader.h"

// The images a load fills before they are applied all at once.
struct PresetLoadTargets {
    DeviceImage live;
    std::array<DeviceImage, kStoredPresetCount> stored;
    PositionDelays delays;
};

// Preset files longer than this are not ones that the program wrote.
constexpr size_t kMaxPresetFileLength = 16u << 20;

class CPresetJson {
public:
    CPresetJson();

    // The current preset from g_liveImage (the caller packs the records into
    // it first), or the live image and the twenty stored presets. 1 when the
    // file was written, else 0 (the old file then stays).
    int SaveSingle(const CString& path);
    int SaveAll(const CString& path);
    // 1 when the file was read, every check passed and g_liveImage (and for
    // all presets g_presetImages) and g_positionDelays took its contents; else
    // 0 and nothing changed. The caller applies g_liveImage to the records.
    int LoadSingle(const CString& path);
    int LoadAll(const CString& path);
    // The same loads from the bytes as the file holds them.
    int LoadSingleBytes(std::vector<BYTE> file);
    int LoadAllBytes(std::vector<BYTE> file);

    // The header the next save writes: the last loaded file's (or the
    // defaults), with the time of that save.
    const PresetHeader& Header() const { return m_header; }
    const CString& FileType() const { return m_fileType; }
    // Why the last save or load could not write or read its file, in the
    // system's words; empty when the file itself was refused.
    const CString& FileError() const { return m_fileError; }

private:
    // What one load has read, applied only when all of it passed.
    struct Loaded {
        PresetHeader header;
        CString fileType;
        PresetLoadTargets targets;
    };
    using Parser = bool (CPresetJson::*)(const cJSON* root, Loaded& loaded) const;

    int Save(const CString& path, JsonTree (CPresetJson::*build)() const);
    int Load(const CString& path, Parser parse);
    int LoadBytes(std::vector<BYTE> file, Parser parse);

    JsonTree BuildSingle() const;
    JsonTree BuildAll() const;
    // "group_name", "music" and "output" of one image.
    bool BuildEntry(cJSON* entry, const DeviceImage& image) const;
    // The eight arrays of "system".
    cJSON* BuildSystem() const;

    bool ParseSingle(const cJSON* root, Loaded& loaded) const;
    bool ParseAll(const cJSON* root, Loaded& loaded) const;
    // Entry n (0 the live image, 1..20 a stored preset) into the targets.
    bool ParseEntry(const cJSON* entry, int n, PresetLoadTargets& targets) const;
    // The header objects and the file type, checked against this program's kind of file.
    bool ParseHeader(const cJSON* root, const char* fileType, Loaded& loaded) const;
    bool ParseSystem(const cJSON* system, PresetLoadTargets& targets) const;

    PresetHeader m_header;
    CString m_fileType = "single";
    CString m_fileError;
    // Sources of "eff_group_name", "out_led" and "system_group_name"/"system_spk_type".
    std::array<int, 16> m_effectGroupNames{};
    std::array<int, 16> m_outputLeds{};
    std::array<int, 16> m_systemGroupNames{};
};
