#include "cloud/UploadChecks.h"

#include <cstdlib>
#include <cstring>

int HasSpecialChars(CString text)
{
    text.Trim();
    return text.str().find_first_of("\\/:*?\"<>|") != std::string::npos ? 1 : 0;
}

SoundFileParts SplitSoundFileName(const CString& name)
{
    const int point = name.ReverseFind('.');
    if (point < 0)
        return {CString(), name};
    return {name.Left(point), name.Mid(point + 1)};
}

int PriceFromText(const CString& text) { return std::atoi(text.c_str()); }
