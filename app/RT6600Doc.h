#pragma once
// The program's one document: it owns the record of the whole device for the
// run and reads the binary archives of earlier versions (all presets, one
// preset) and the mode files with one listening position's delays. It is
// never saved or opened as a document of its own.

#include <memory>

#include "model/KTV_Data.h"
#include "platform/ui/CDocument.h"

class CArchive;

// Each archive starts with its signature as a length-prefixed string.
inline constexpr const char* g_sigAllPresets = "MS_ALLFile";
inline constexpr const char* g_sigPreset = "MS_File";
inline constexpr const char* g_sigModeFile = "MS_Mode_File";

class CRT6600Doc : public CDocument {
    DECLARE_DYNCREATE(CRT6600Doc)
public:
    CRT6600Doc();
    ~CRT6600Doc() override;

    CKTV_Data* GetData() const { return m_data.get(); }

    // The loaders return 1 when the whole file was read and applied, and 0,
    // with nothing changed, for another signature, a file that ends early or
    // (mode files) a position the table does not have; the caller tells the
    // user. The all-presets and one-preset archives are only read.
    int SerializeAllPresets(CArchive& ar);
    int SerializePreset(CArchive& ar);
    // Storing writes the selected position and its row; loading fills the
    // file's row and g_modeFilePosition, which the caller then applies.
    int SerializeModeFile(CArchive& ar);

    // The child frame shows no document name.
    BOOL OnNewDocument() override;

protected:
    afx_msg void OnFileClose();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CKTV_Data> m_data;
};
