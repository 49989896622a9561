/*
 * Converts names between GBK fields and UTF-8 strings and looks for duplicates among stored names.
 * Every read ends in FieldText and every write in CopyIntoField; the variants differ only in the
 * bytes they allow and the padding. Lengths are checked after conversion, so a Chinese character
 * counts as two bytes.
 */
#include "model/NameFields.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/DeviceImage.h"
#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/TextCodec.h"

namespace {

CString FieldText(const void* field, int length)
{
    const char* bytes = static_cast<const char*>(field);
    int used = 0;
    while (used < length && bytes[used] != '\0') ++used;
    CString text = GbkToUtf8(bytes, static_cast<size_t>(used));
    text.Trim();
    return text;
}

void ShowLengthError() { CoreMessageBox(g_langChineseCopy ? "字符长度错误!" : "char Len error!", MB_OK); }

// Copies the GBK form of text when it has at most maxBytes bytes, filling the
// rest of the n bytes with pad; otherwise the error box and no change.
void CopyIntoField(void* field, int n, const CString& text, int maxBytes, char pad)
{
    const std::string gbk = Utf8ToGbk(text);
    // Checked before the field is touched. With n = 8, StringToFieldZ allows 7 bytes and
    // StringToFieldPad 8; maxBytes must not exceed n, or the fill length below would wrap.
    if (static_cast<int>(gbk.size()) > maxBytes) {
        ShowLengthError();
        return;
    }
    char* bytes = static_cast<char*>(field);
    std::memcpy(bytes, gbk.data(), gbk.size());
    std::memset(bytes + gbk.size(), pad, static_cast<size_t>(n) - gbk.size());
}

}  // namespace

// The last byte is left out even when it is not NUL.
CString FieldToString(const void* field, int n) { return FieldText(field, n - 1); }

CString FieldToStringN(const void* field, int n) { return FieldText(field, n); }

CString FieldToStringN2(const void* field, int n) { return FieldToStringN(field, n); }

void StringToField(void* field, const CString& text, int n) { StringToFieldZ(field, n, text); }

void StringToFieldZ(void* field, int n, const CString& text) { CopyIntoField(field, n, text, n - 1, '\0'); }

void StringToFieldZ2(void* field, int n, const CString& text) { StringToFieldZ(field, n, text); }

void StringToFieldPad(void* field, int n, const CString& text, bool padWithSpaces)
{
    CopyIntoField(field, n, text, n, padWithSpaces ? ' ' : '\0');
}

int IsNameUsed(int index, const void* name, int isPreset, int len)
{
    // A len of 0 or less compares no bytes, which counts as equal, so the first other slot gives
    // 1.
    const size_t count = static_cast<size_t>(std::clamp(len, 0, static_cast<int>(kNameFieldSize)));
    const int slots = isPreset ? 10 : kEffectGroupCount;
    for (int slot = 0; slot < slots; ++slot) {
        const void* stored = isPreset ? g_presetImages[slot].presetName : g_effectGroups[slot].name;
        // Raw bytes are compared, padding included, so name must have count readable bytes. The
        // edited slot is skipped, as it would match itself.
        if (slot != index && std::memcmp(stored, name, count) == 0) return 1;
    }
    return 0;
}

// Taken by value, so trimming leaves the caller's text alone.
int IsBlankText(CString text) { return text.Trim().IsEmpty() ? 1 : 0; }
