#pragma once
// Where one arrow step of the numeric spin leads. Frequency fields move along
// the 241-point frequency grid rather than by 1 Hz.

#include "controls/NumEditType.h"

// position + delta limited to min ... max.
int SpinStepTarget(int position, int delta, int min, int max);

// The buddy types whose steps follow the frequency grid.
bool StepsOnFrequencyGrid(NumEditType type);

// The grid frequency next to the stepped position, in whole Hz, in the
// direction the step went from the field's value; the stepped position itself
// when it equals the field's value. Limited to min ... max.
int FrequencyStepTarget(int stepped, int fieldValue, int min, int max);
