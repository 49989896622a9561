#pragma once
// What the main view shares with the editor pages and the link's windows.

class CWnd;

// The page the graph and the editors work on (3: the output page, the only
// one the program selects) and the output it shows (0..5).
extern int g_currentPage;
extern int g_currentChannel;
// The delay unit of the read-outs: 0 milliseconds, 1 inches, 2 centimetres.
extern int g_delayUnit;
// A window that takes the link's preset notices in the view's place, or null.
extern CWnd* g_presetWindow;
