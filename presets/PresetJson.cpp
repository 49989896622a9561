/*
 * Turns the global images into scrambled JSON files and back. A save stamps the time, builds a
 * cJSON tree, prints it, scrambles the text and writes it; a load runs the reverse way through
 * LoadBytes, which the byte loads enter directly. The public methods differ only in the builder or
 * parser they pass as a member function pointer. m_header ties the two directions together: a load
 * that succeeds replaces it and the next save writes it.
 */
#include "presets/PresetJson.h"

#include <cstring>

#include "model/LinkState.h"
#include "platform/core/LocalTime.h"
#include "platform/core/SyncObject.h"
#include "platform/core/WholeFile.h"
#include "presets/PresetScramble.h"

namespace {

// The link's worker sends these images and fills them from the device under
// g_linkLock, so they are copied in and out under it.
void TakeImages(PresetLoadTargets& targets)
{
    CSingleLock lock(&g_linkLock, TRUE);
    targets.live = g_liveImage;
    targets.stored = g_presetImages;
    targets.delays = g_positionDelays;
}

void PutImages(const PresetLoadTargets& targets)
{
    CSingleLock lock(&g_linkLock, TRUE);
    g_liveImage = targets.live;
    g_presetImages = targets.stored;
    g_positionDelays = targets.delays;
}

CString UploadTimeNow()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return CString::Formatted("%4d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
                              now.wMinute, now.wSecond);
}

}  // namespace

CPresetJson::CPresetJson() : m_header(DefaultPresetHeader()) {}

int CPresetJson::SaveSingle(const CString& path) { return Save(path, &CPresetJson::BuildSingle); }

int CPresetJson::SaveAll(const CString& path) { return Save(path, &CPresetJson::BuildAll); }

int CPresetJson::LoadSingle(const CString& path) { return Load(path, &CPresetJson::ParseSingle); }

int CPresetJson::LoadAll(const CString& path) { return Load(path, &CPresetJson::ParseAll); }

int CPresetJson::LoadSingleBytes(std::vector<BYTE> file) { return LoadBytes(std::move(file), &CPresetJson::ParseSingle); }

int CPresetJson::LoadAllBytes(std::vector<BYTE> file) { return LoadBytes(std::move(file), &CPresetJson::ParseAll); }

int CPresetJson::Save(const CString& path, JsonTree (CPresetJson::*build)() const)
{
    m_fileError.Empty();
    // The stamp goes in before building because the builders are const and only copy m_header into
    // the tree. It stays there even when the save then fails.
    m_header.infoTexts[INFO_UPLOAD_TIME] = UploadTimeNow();
    // The tree is built from the images under the worker's lock (see TakeImages).
    const JsonTree tree = [&] {
        // The lock is released once the tree stands, so the worker does not wait for the printing
        // and the disk.
        CSingleLock lock(&g_linkLock, TRUE);
        return (this->*build)();
    }();
    if (!tree)
        return 0;
    const JsonText text(cJSON_Print(tree.get()));
    if (!text)
        return 0;
    // The terminating NUL is not written; LoadBytes adds one after unscrambling.
    std::vector<BYTE> bytes(text.get(), text.get() + std::strlen(text.get()));
    PresetScramble(bytes.data(), bytes.size());
    CFileException error;
    if (!WriteFileAtomically(path, bytes.data(), bytes.size(), &error)) {
        m_fileError = error.Reason();
        return 0;
    }
    return 1;
}

int CPresetJson::Load(const CString& path, Parser parse)
{
    m_fileError.Empty();
    std::vector<BYTE> file;
    CFileException error;
    if (!ReadWholeFile(path, file, kMaxPresetFileLength, &error)) {
        m_fileError = error.Reason();
        return 0;
    }
    return LoadBytes(std::move(file), parse);
}

int CPresetJson::LoadBytes(std::vector<BYTE> file, Parser parse)
{
    // Load has already limited the length, but the byte loads come here without that check.
    if (file.size() > kMaxPresetFileLength)
        return 0;
    PresetScramble(file.data(), file.size());
    // Whitespace or a NUL may follow the document, nothing else; the parser
    // wants a NUL of its own to tell the end.
    file.push_back(0);
    const JsonTree tree(cJSON_ParseWithLengthOpts(reinterpret_cast<const char*>(file.data()), file.size(), nullptr,
                                                  true));
    if (!tree)
        return 0;
    // The copies start from the current header and images, not from blanks: an array shorter than
    // its target leaves the remaining bytes alone, and PutImages later writes every image back
    // whole.
    auto loaded = std::make_unique<Loaded>(Loaded{m_header, m_fileType, {}});
    TakeImages(loaded->targets);
    if (!(this->*parse)(tree.get(), *loaded))
        return 0;
    m_header = loaded->header;
    m_fileType = loaded->fileType;
    PutImages(loaded->targets);
    return 1;
}
