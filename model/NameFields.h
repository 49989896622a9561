#pragma once
// Names in the fixed-width character fields of the device image. The fields
// hold GBK bytes and every width counts bytes of that form; the strings are
// the program's UTF-8 text.

#include "platform/core/CString.h"

// The first n - 1 bytes (up to a NUL), trimmed at both ends.
CString FieldToString(const void* field, int n);
// The first n bytes (up to a NUL), trimmed at both ends.
CString FieldToStringN(const void* field, int n);
CString FieldToStringN2(const void* field, int n);

// A text shorter than n bytes is copied and the rest of the n bytes set to
// NUL; a longer one shows the length error box and leaves the field as it was.
void StringToField(void* field, const CString& text, int n);
void StringToFieldZ(void* field, int n, const CString& text);
void StringToFieldZ2(void* field, int n, const CString& text);
// A text of at most n bytes is copied and padded with spaces or NULs, so that
// n bytes fill the field without a terminator; a longer one is refused as above.
void StringToFieldPad(void* field, int n, const CString& text, bool padWithSpaces);

// 1 when another stored preset (1 to 10, preset flag set) or effect group
// (21 to 40) than the one edited has a name equal to the first len bytes of name.
int IsNameUsed(int index, const void* name, int isPreset, int len);

// 1 when the text is empty after trimming white space at both ends.
int IsBlankText(CString text);
