#include "editors/InfoTextLines.h"

#include <string>

#include "model/DeviceImage.h"
#include "model/NameFields.h"

CString CenterInfoLine(const CString& line)
{
    const int spaces = line.GetLength() < kInfoLineShown ? (kInfoLineShown - line.GetLength()) / 2 : 0;
    return CString(std::string(static_cast<size_t>(spaces), ' ').c_str()) + line;
}

void StoreInfoText(const CString& first, const CString& second)
{
    g_infoText.fill(' ');
    StringToFieldPad(g_infoText.data(), kInfoLineField, first, true);
    StringToFieldPad(g_infoText.data() + kInfoLineField, kInfoLineField, second, true);
}
