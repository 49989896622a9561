/*
 * Hands the variable arguments to vfprintf, so format and arguments have to match as for printf;
 * with NDEBUG defined the body is empty.
 */
#include "controls/DebugTrace.h"

#include <cstdarg>
#include <cstdio>

void DebugTrace([[maybe_unused]] const char* format, ...)
{
#ifndef NDEBUG
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
#endif
}
