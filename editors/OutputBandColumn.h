#pragma once
// One equaliser band column of the output page: number label, frequency,
// bandwidth and gain edits (each holding its value in a hidden spin), the
// gain fader and the bypass button.

#include "controls/BitmapSlider.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "platform/ui/DataExchange.h"

// The gain index of 0 dB, where a band is off.
constexpr int kFlatGainIndex = 200;

struct OutputBandColumn {
    CFontStatic label;
    CNumEdit freq;
    CNumSpin freqSpin;
    CNumEdit width;
    CNumSpin widthSpin;
    CNumEdit gain;
    CNumSpin gainSpin;
    CBitmapSlider fader;
    CXPButton bypass;

    void Bind(CDataExchange* pDX, int band);
    void Setup();
    CNumEdit& Edit(int kind);
    // The label's look: black, or red while it marks the band last edited.
    void MarkLabel(bool highlighted);
    // The gain as the spin, its edit and the fader show it.
    void ShowGain(int index);
};
