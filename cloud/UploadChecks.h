#pragma once
// The upload page's rules for what the user typed.

#include "platform/core/CString.h"

// 1 when the text, trimmed at both ends, holds one of \ / : * ? " < > |
// (a name the catalogue turns into a file name cannot take them), else 0.
int HasSpecialChars(CString text);

// The preset file's name split at its last point; a name without a point
// has an empty base and is all extension.
struct SoundFileParts {
    CString base;
    CString extension;
};
SoundFileParts SplitSoundFileName(const CString& name);

// The price as its leading digits read it (atoi): 12.50 is 12, "abc" is 0.
int PriceFromText(const CString& text);
