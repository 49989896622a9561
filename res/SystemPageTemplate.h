#pragma once
// The system settings page: the limiters of the five main outputs are shown;
// the backlight, source, noise gate, information lines, device lock and input
// mix controls are created hidden.

#include "res/DialogTemplate.h"

constexpr UINT IDD_SYSTEM_PAGE = 108;

extern const DialogTemplate kSystemPageTemplate;
