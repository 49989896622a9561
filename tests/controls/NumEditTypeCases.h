#pragma once
// Table rows and checks shared by the tests of the numeric edit types.

#include "controls/NumEditType.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// A field's value in both languages.
struct FormatCase {
    NumEditType type;
    NumEditField field;
    const char* english;
    const char* chinese;
};

// What a commit and a silent parse of a text store (none: the value stays).
struct ParseCase {
    NumEditType type;
    NumEditField field;
    const char* text;
    std::optional<int> committed;
    std::optional<int> silent;
};

// A field type and range whose every step is checked.
struct RangeCase {
    NumEditType type;
    NumEditField field;
};

inline void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << "type " << c.type << " value " << c.field.value;
}
inline void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << "type " << c.type << " text \"" << c.text << "\"";
}
inline void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << "type " << c.type << " range " << c.field.min << ".." << c.field.max;
}

inline NumEditField WithValue(NumEditField f, int value)
{
    f.value = value;
    return f;
}

// Each family instantiates these with its own rows.
class NumEditFormat : public testing::TestWithParam<FormatCase> {};
class NumEditParse : public testing::TestWithParam<ParseCase> {};
class NumEditRange : public testing::TestWithParam<RangeCase> {};
