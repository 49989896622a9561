#pragma once
// The waits of the I/O layer on the core's waitable objects: the caller's
// events (quit, pause, a write request, ...) first, in their order, then the
// object that tells of input, so that a stop is never starved by a chatty line.

#include <initializer_list>

#include "platform/core/KernelObject.h"
#include "platform/io/Deadline.h"

// WAIT_OBJECT_0 + i for events[i], WAIT_OBJECT_0 + events.size() for input,
// WAIT_TIMEOUT, or WAIT_FAILED (a null or bad handle, too many handles).
DWORD WaitForEventsOrInput(std::initializer_list<HANDLE> events, HANDLE input, const Deadline& deadline);
