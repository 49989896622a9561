#pragma once
// The compact output page's channel values that each live in an edit with
// its spin.

#include "editors/OutputValueField.h"

enum CompactValue { CP_GAIN, CP_DELAY, CP_THRESHOLD, CP_ATTACK, CP_MIC_MIX, CP_MUSIC_MIX, CP_EFFECT_MIX,
                    CP_VALUE_COUNT };

const OutputValueField& CompactValueSpecOf(int value);
