#pragma once
// An output page's channel value that lives in an edit with its spin: how
// the edit shows the code, the spin's range, and the record's getter and
// setter (none for a value the page shows but never stores).

#include "controls/NumEditType.h"

class CKTV_OutData;
class CNumEdit;
class CNumSpin;

struct OutputValueField {
    int edit, spin;
    NumEditType type;
    double scale, offset;
    int limitText;  // 0: the edit's own limit
    int lower, upper;
    int (CKTV_OutData::*get)() const;
    void (CKTV_OutData::*set)(int);
};

// The edit's type, scale, offset and limit; the spin's buddy and range.
void SetupValueField(const OutputValueField& spec, CNumEdit& edit, CNumSpin& spin);

// The mix of input 0 (microphone), 1 (music) or 2 (effect) switched off or on.
void SetMixOff(CKTV_OutData& output, int input, int off);
