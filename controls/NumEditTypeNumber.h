#pragma once
// Reading the number at the start of a typed field text. The field's unit or
// any other trailing characters are ignored, and a text without a number
// reads as 0, so "1000Hz", " 3.5ms" and "-20dB" all give their numbers.

// The longest leading decimal number after blanks (sign, digits, point,
// exponent); no hexadecimal, "inf" or "nan" forms. Out of double range gives
// plus or minus HUGE_VAL.
double ReadLeadingReal(const char* text);

// The leading whole number after blanks, limited to the int range.
int ReadLeadingInteger(const char* text);
