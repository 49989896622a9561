#pragma once
// Window handles: small numbers (below 65536, so that the low 16 bits of a
// handle name the window) that are not reused while their window lives.
// Each registration also gets a serial number that is never reused, so a
// message queued for a window that is gone cannot reach a later window that
// got the same number.

#include <cstdint>
#include <optional>

#include "platform/core/WinTypes.h"

class WindowHost;

namespace HandleTable {

// A new handle for the window and its serial number.
HWND Add(WindowHost* host, std::uint64_t* serial);
void Remove(HWND hwnd);
// The window behind a handle (user-interface thread).
WindowHost* Find(HWND hwnd);
// The serial of a live handle; safe from any thread.
std::optional<std::uint64_t> SerialOf(HWND hwnd);

}  // namespace HandleTable
