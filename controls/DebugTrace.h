#pragma once
// Notes for a developer: written to the error output in debug builds,
// nothing in release builds.

#if defined(__GNUC__)
#define DSP_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define DSP_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

void DebugTrace(const char* format, ...) DSP_PRINTF_FORMAT(1, 2);
