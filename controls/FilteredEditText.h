#pragma once
// Typing into a filtered field, in text: each field has a character rule
// that says what one typed character puts in. Text that reaches the field by
// other ways than typing (pasted, dropped) goes through the same rule: the
// change is found by comparing the text before and after it, and its inserted
// part is typed again, character by character, into the text around it.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <functional>
#include <optional>

// What a character rule looks at.
struct TypingState {
    CString text;            // the field's whole text
    int caretLineBytes = 0;  // the length of the caret's line in GBK bytes
    bool wholeSelected = false;  // the character replaces the whole text
};

// What typing the character ch puts in at the caret (UTF-8); none when the
// character is refused.
using CharacterRule = std::function<std::optional<CString>(UINT ch, const TypingState& state)>;

// A field's text around its caret.
struct TypedField {
    CString beforeCaret;
    CString afterCaret;
    CString Text() const { return beforeCaret + afterCaret; }
};

// The field after a change from the text `before` to the text `after`, with
// the inserted characters taken again through the rule (control characters
// are no text and are dropped). Removed text stays removed.
TypedField RetypeChange(const CString& before, const CString& after, const CharacterRule& rule);

// The UTF-8 form of one character, and the characters of a UTF-8 text.
CString CharacterText(UINT ch);
void ForEachCharacter(const CString& text, const std::function<void(UINT ch)>& visit);
