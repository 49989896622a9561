#pragma once
// The effect editor page: echo and reverb parameter columns, the crossover
// and the three-band equaliser, each in its group box.

#include "res/DialogTemplate.h"

constexpr UINT IDD_EFFECT_PAGE = 135;

extern const DialogTemplate kEffectPageTemplate;
