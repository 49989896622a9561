#pragma once
// The window that wants the link's preset notifications while it is open
// (the preset recall window), with its own progress bar; null when none is.
// The main view forwards the preset, position-delay and failure messages to
// it, and the main frame hides itself when restored while it is open.

class CGradientProgressCtrl;
class CWnd;

extern CWnd* g_presetWindow;
extern CGradientProgressCtrl* g_presetProgressBar;
