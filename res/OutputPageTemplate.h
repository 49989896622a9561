#pragma once
// The output editor page: 31 equaliser band columns along the top, the
// channel block (crossover, limiter, gain, polarity, mix) below the part
// that the main view's page area shows.

#include "res/DialogTemplate.h"

constexpr UINT IDD_OUTPUT_PAGE = 136;

extern const DialogTemplate kOutputPageTemplate;
