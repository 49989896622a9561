#pragma once
// Text positions as the program counts them (bytes of the UTF-8 text) and as
// Qt counts them (UTF-16 units).

#include <QString>

// The UTF-8 byte offset of a Qt position.
int Utf8Offset(const QString& text, int index);
// The Qt position of a UTF-8 byte offset (clamped to the text; an offset
// inside a character counts as the character's start).
int QtIndex(const QString& text, int utf8Offset);
// The length of the text in code page 936 bytes.
int Gbk936Length(const QString& text);
