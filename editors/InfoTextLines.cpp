/*
 * Centres an information line for the display and writes two lines one after the other into
 * g_infoText.
 */
#include "editors/InfoTextLines.h"

#include <string>

#include "model/DeviceImage.h"
#include "model/LanguageText.h"
#include "model/NameFields.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/TextCodec.h"

CString CenterInfoLine(const CString& line)
{
    const int n = GbkLength(line);
    // A line of 5 bytes gets (16 - 5) / 2 = 5 spaces, the odd one being dropped; from 16 bytes on
    // none are added.
    const int spaces = n < kInfoLineShown ? (kInfoLineShown - n) / 2 : 0;
    return CString(std::string(static_cast<size_t>(spaces), ' ').c_str()) + line;
}

bool StoreInfoText(const CString& first, const CString& second)
{
    // Checked before the spaces go in, so that a refused line leaves both as they were.
    if (GbkLength(first) > kInfoLineField || GbkLength(second) > kInfoLineField) {
        CoreMessageBox(LanguageText{"字符长度错误!", "char Len error!"}.Pick(), MB_OK);
        return false;
    }
    g_infoText.fill(' ');
    // The first line takes bytes 0 to 19 and the second bytes 20 to 39.
    StringToFieldPad(g_infoText.data(), kInfoLineField, first, true);
    StringToFieldPad(g_infoText.data() + kInfoLineField, kInfoLineField, second, true);
    return true;
}
