#pragma once
// Set by the connection dialog's OK: 1 when the chosen mode is the one in
// use, so the link that is open can be kept.
#include <atomic>

extern std::atomic<int> g_linkModeKept;
