// HEX text of any content, line by line in the three modes, then the
// identity check: nothing is read beyond a line or written beyond the reader.

#include <cstdlib>
#include <string_view>

#include "link/HexIdentity.h"
#include "link/HexLine.h"
#include "platform/core/MessageBoxHook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        SetMessageBoxFunction([](const CString&, const CString&, UINT) { return IDNO; });
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    HexReaderState reader;
    std::vector<BYTE> image;
    for (int mode = 0; !text.empty(); mode = (mode + 1) % 3) {
        const size_t end = std::min(text.find('\n'), text.size());
        const size_t before = image.size();
        ParseHexLine(text.substr(0, end), mode, reader, image);
        if (image.size() - before > end / 2)
            std::abort();
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    CheckFirmwareIdentity(reader, "MDSP-R5M");
    return 0;
}
