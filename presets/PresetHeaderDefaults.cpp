// The header that a new preset object writes until a loaded file brings its own.
// The maker's and the user's texts are placeholders: no name, number or
// address of anyone real. The client code and the machine type are what
// readers of the files check.

#include "presets/PresetHeader.h"

const char* const kPresetClientCode = "TK";
const char* const kPresetMachineType = "R5";

PresetHeader DefaultPresetHeader()
{
    PresetHeader header;
    header.maker = {"Example",
                    "Example designs digital sound processors for car audio and karaoke.",
                    "示例公司专注于汽车音响与卡拉OK数字音频处理器的设计。",
                    "",
                    "示例有限公司",
                    "",
                    "",
                    "www.example.com",
                    "example"};
    header.client = {kPresetClientCode, "TK", "示例", "TEL", "示例", "QQ", "TEL", "http://www.example.com", "WEIXIN"};
    header.infoTexts = {"A-V1.00",   "2016-02-30", "示例车型", "木吉他",   "Share", "I-V1.00",     "JsonV1.00",
                        kPresetMachineType, "M-V1.00", "P-V1.00", "",         "MC",    "",            "",
                        ""};
    header.infoNumbers = {0, 0, 0, 94};
    return header;
}
