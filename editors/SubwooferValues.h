#pragma once
// The subwoofer page's channel values that each live in an edit with its
// spin: how the edit shows the code, the spin's range, and the record's
// getter and setter (none for the microphone reduce, which the page shows
// but never stores).

#include "controls/NumEditType.h"

class CKTV_OutData;

struct SubwooferValueSpec {
    int edit, spin;
    NumEditType type;
    double scale, offset;
    int limitText;  // 0: the edit's own limit
    int lower, upper;
    int (CKTV_OutData::*get)() const;
    void (CKTV_OutData::*set)(int);
};

// value: a SubwooferValue of SWDlg.h.
const SubwooferValueSpec& SubwooferValueSpecOf(int value);
