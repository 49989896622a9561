#pragma once
// The current directory and folder creation, with the Windows functions' results.

#include "platform/core/WinTypes.h"

// Copies the current directory and returns its length. When the buffer is too
// small, nothing is copied and the size needed (with the NUL) is returned, so
// a long path is never cut short; 0 on failure.
DWORD GetCurrentDirectory(DWORD bufferLength, char* buffer);
// Creates one folder (the one above must exist); FALSE when it cannot be
// made or something of that name exists already. The security argument is ignored.
BOOL CreateDirectory(const char* path, void* security);
