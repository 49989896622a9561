/*
 * Holds the single definition of the shared atomic handle, which starts out null.
 */
#include "link/AuxNotifyWindow.h"

std::atomic<HWND> g_auxNotifyWindow{nullptr};
