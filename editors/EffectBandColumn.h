#pragma once
// One equaliser band column of the effect page: frequency, bandwidth and Q
// edits (bandwidth and Q are two views of one index), the gain edit with its
// fader and the Bypass check box.

#include "editors/BandColumnBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"

struct EffectBandColumn : BandColumnBase<CButton> {
    CNumEdit width;
    CNumSpin widthSpin;
    CNumEdit q;
    CNumSpin qSpin;

    void Bind(CDataExchange* pDX, int band);
    void Setup();
    // Bandwidth and Q at the same index.
    void ShowWidth(int index);
    // The index that an edit or a step of the bandwidth (fromQ false) or of
    // the Q asks for, shown on the other spin too.
    int TakeWidthIndex(bool fromQ);
};
