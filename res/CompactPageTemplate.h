#pragma once
// The compact output editor page: gain, delay, polarity and limiter; the
// mix; the high-pass; the three-band equaliser.

#include "res/DialogTemplate.h"

constexpr UINT IDD_COMPACT_PAGE = 107;

extern const DialogTemplate kCompactPageTemplate;
