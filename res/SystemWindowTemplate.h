#pragma once
// The System window: two page buttons above the frame that holds the volume
// limits page and the system settings page.

#include "res/DialogTemplate.h"

constexpr UINT IDD_SYSTEM_WINDOW = 262;

extern const DialogTemplate kSystemWindowTemplate;
