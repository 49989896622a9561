// The header that a new preset object writes until a loaded file brings its own.

#include "presets/PresetHeader.h"

const char* const kPresetClientCode = "TK";
const char* const kPresetMachineType = "R5";

PresetHeader DefaultPresetHeader()
{
    PresetHeader header;
    header.maker = {"Tonekit",
                    "Tonekit designs digital sound processors for car audio and karaoke.",
                    "音调科技专注于汽车音响与卡拉OK数字音频处理器的设计。",
                    "Chen",
                    "音调科技有限公司",
                    "QQ000000",
                    "020-00000000",
                    "www.tonekit.cn",
                    "tonekit"};
    header.client = {kPresetClientCode, "TK", "音调", "TEL", "音调", "QQ", "TEL", "http://www", "WEIXIN"};
    header.infoTexts = {"A-V1.00",   "2016-02-30", "示例车型", "木吉他",   "Share", "I-V1.00",     "JsonV1.00",
                        kPresetMachineType, "M-V1.00", "P-V1.00", "",         "MC",    "",            "Ming",
                        "13800000000"};
    header.infoNumbers = {0, 0, 0, 94};
    return header;
}
