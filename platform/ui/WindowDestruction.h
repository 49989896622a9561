#pragma once
// Destroying a window: its owned pop-ups first, WM_DESTROY from the window
// down to its descendants, then WM_NCDESTROY from the descendants up; each
// window loses its handle (so messages still queued for it are dropped), its
// objects are detached and told (PostNcDestroy), and the widget goes.

class WindowHost;

void DestroyWindowTree(WindowHost& host);
