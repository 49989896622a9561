#pragma once
// Posting a window message from code that has no windows of its own (the link
// and its workers). The window layer installs its thread-safe poster; until
// then, and in tests, an installed recorder or nothing receives them.

#include <functional>

#include "platform/core/WinTypes.h"

using MessagePoster = std::function<bool(HWND target, UINT message, WPARAM wParam, LPARAM lParam)>;

// Queues the message for the target window; false when nothing can take it
// (no poster installed, or the window is gone).
bool PostMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam);

// Installs the poster (an empty function removes it); returns the one before.
MessagePoster SetMessagePoster(MessagePoster poster);
