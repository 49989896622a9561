#pragma once
// The subwoofer editor page: gain, delay, polarity and limiter; the mix;
// the crossover with the microphone reduce; the three-band equaliser.

#include "res/DialogTemplate.h"

constexpr UINT IDD_SUBWOOFER_PAGE = 106;

extern const DialogTemplate kSubwooferPageTemplate;
