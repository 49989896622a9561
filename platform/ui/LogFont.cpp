#include "platform/ui/LogFont.h"

#include <cstring>

void SetLogFontFace(LOGFONT& font, const char* face)
{
    size_t length = face ? std::strlen(face) : 0;
    if (length > LF_FACESIZE - 1) {
        length = LF_FACESIZE - 1;
        // Never cut a UTF-8 sequence: step back over continuation bytes.
        while (length > 0 && (static_cast<unsigned char>(face[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(font.lfFaceName, face ? face : "", length);
    font.lfFaceName[length] = '\0';
}
