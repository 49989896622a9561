/*
 * Defines the two shared pointers, which start out null.
 */
#include "app/PresetWindow.h"

CWnd* g_presetWindow = nullptr;
CGradientProgressCtrl* g_presetProgressBar = nullptr;
