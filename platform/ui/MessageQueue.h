#pragma once
// The user-interface thread's message queue: PostMessage from any thread
// queues a message for a window, which arrives in order on the user-interface
// thread and goes through the PreTranslateMessage walk like any queued
// message; a message for a window that is gone by then is dropped.
// SendMessage from another thread queues the call and waits for its result.

#include "platform/ui/UiTypes.h"

namespace MessageQueue {

// Creates the queue on the calling (user-interface) thread.
void Start();
bool IsUserInterfaceThread();
// False when there is no such window (or no queue yet).
bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace MessageQueue
