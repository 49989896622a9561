#pragma once
// The subwoofer page's channel values that each live in an edit with its
// spin: how the edit shows the code, the spin's range, and the record's
// getter and setter (none for the microphone reduce, which the page shows
// but never stores).

#include "editors/OutputValueField.h"

// value: a SubwooferValue of SWDlg.h.
const OutputValueField& SubwooferValueSpecOf(int value);
