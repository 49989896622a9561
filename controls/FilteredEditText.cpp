#include "controls/FilteredEditText.h"

#include "platform/core/TextCodec.h"

#include <algorithm>

namespace {

bool IsContinuationByte(const CString& text, int at)
{
    return at < text.GetLength() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// Length in bytes of the longest common start, ending on a character boundary.
int CommonStart(const CString& a, const CString& b)
{
    const int limit = std::min(a.GetLength(), b.GetLength());
    int n = 0;
    while (n < limit && a[n] == b[n])
        ++n;
    while (n > 0 && (IsContinuationByte(a, n) || IsContinuationByte(b, n)))
        --n;
    return n;
}

// Length in bytes of the longest common end that does not reach into the
// common start, beginning on a character boundary.
int CommonEnd(const CString& a, const CString& b, int start)
{
    const int limit = std::min(a.GetLength(), b.GetLength()) - start;
    int n = 0;
    while (n < limit && a[a.GetLength() - 1 - n] == b[b.GetLength() - 1 - n])
        ++n;
    while (n > 0 && IsContinuationByte(b, b.GetLength() - n))
        --n;
    return n;
}

// The caret's line: the last line before the caret and the first after it.
CString CaretLine(const TypedField& field)
{
    const int lineStart = field.beforeCaret.ReverseFind('\n') + 1;
    const int lineEnd = field.afterCaret.Find('\n');
    return field.beforeCaret.Mid(lineStart) + (lineEnd < 0 ? field.afterCaret : field.afterCaret.Left(lineEnd));
}

} // namespace

TypedField RetypeChange(const CString& before, const CString& after, const CharacterRule& rule)
{
    const int start = CommonStart(before, after);
    const int end = CommonEnd(before, after, start);
    TypedField field{after.Left(start), after.Right(end)};
    const CString inserted = after.Mid(start, after.GetLength() - start - end);
    ForEachCharacter(inserted, [&](UINT ch) {
        if (ch < 0x20 || ch == 0x7F)
            return;
        const TypingState state{field.Text(), GbkLength(CaretLine(field)), false};
        if (const std::optional<CString> piece = rule(ch, state))
            field.beforeCaret += *piece;
    });
    return field;
}

CString CharacterText(UINT ch)
{
    std::string text;
    if (ch < 0x80) {
        text += static_cast<char>(ch);
    } else if (ch < 0x800) {
        text += static_cast<char>(0xC0 | (ch >> 6));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        text += static_cast<char>(0xE0 | (ch >> 12));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (ch >> 18));
        text += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return CString(text);
}

void ForEachCharacter(const CString& text, const std::function<void(UINT ch)>& visit)
{
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        UINT ch = size == 1 ? lead : lead & (0x7F >> size);
        for (int k = 1; k < size && i + k < length; ++k)
            ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        visit(ch);
        i += size;
    }
}
