#pragma once
// Handles of drawing objects as the window functions pass them.

#include "platform/ui/GdiTypes.h"

struct HICON__;
using HICON = HICON__*;
