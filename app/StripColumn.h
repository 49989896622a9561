#pragma once
// The controls of one output's column of the main view's strip, with its
// button and delay read-out on the car diagram.

#include "controls/BitmapSlider.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"

struct StripColumn {
    CXPButton select;    // 6703+k
    CXPButton speaker;   // 8900+k, the car diagram's button
    CFontStatic delay;   // 8960+k, linked label of the speaker button
    CXPButton mute;      // 6052+k, checked = muted
    CXPButton polarity;  // 1944+k, checked = inverted
    CXPButton line;      // 2103+k, the curve shown besides the current one
    CXPButton micMix;    // 8860+k
    CXPButton musicMix;  // 8870+k
    CXPButton delayUp;   // 8910+k
    CXPButton delayDown; // 8920+k
    CNumEdit gainEdit;   // 8630+k
    CNumSpin gainSpin;   // 8640+k, hidden buddy of the edit
    CBitmapSlider fader; // 8650+k
};
