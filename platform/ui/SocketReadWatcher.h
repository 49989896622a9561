#pragma once
// The read watcher of platform/io over the user-interface thread's event
// loop: a descriptor's readiness (a socket, the device monitor) calls back
// there, so that device notices and socket data reach the windows.

// Installs it; later calls change nothing.
void InstallSocketReadWatcher();
// Handles the events waiting on the user-interface thread (so that windows
// stay painted during a long wait there).
void ProcessPendingEvents();
