#pragma once
// One equaliser band column of the output page: number label, frequency,
// bandwidth and gain edits (each holding its value in a hidden spin), the
// gain fader and the bypass button.

#include "controls/FontStatic.h"
#include "controls/XPButton.h"
#include "editors/BandColumnBase.h"
#include "platform/ui/DataExchange.h"

struct OutputBandColumn : BandColumnBase<CXPButton> {
    CFontStatic label;
    CNumEdit width;
    CNumSpin widthSpin;

    void Bind(CDataExchange* pDX, int band);
    void Setup();
    CNumEdit& Edit(int kind);
    // The label's look: black, or red while it marks the band last edited.
    void MarkLabel(bool highlighted);
};
