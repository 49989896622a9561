#pragma once
// A tab control that carries no tabs and only frames editor pages: the look
// of the main view's tab area, which the System window's frame shares.

#include "controls/EnTabCtrl.h"

void SetupPageFrame(CEnTabCtrl& frame);
