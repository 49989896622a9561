/*
 * Sets up an edit and its spin from one description, and switches a mix input off or on by its
 * number.
 */
#include "editors/OutputValueField.h"

#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "model/KTV_OutData.h"

void SetupValueField(const OutputValueField& spec, CNumEdit& edit, CNumSpin& spin)
{
    edit.SetScale(spec.scale);
    edit.SetOffset(spec.offset);
    edit.SetType(spec.type, "");
    if (spec.limitText)
        edit.SetLimitText(static_cast<UINT>(spec.limitText));
    // The spin takes its buddy's type with the range, so the type comes first.
    spin.SetBuddy(&edit);
    // Comes after SetBuddy, since the range goes to the spin together with its buddy's type.
    spin.SetRange32(spec.lower, spec.upper);
}

void SetMixOff(CKTV_OutData& output, int input, int off)
{
    // The order is the input number, which must be 0..2 because the index is not checked.
    static constexpr void (CKTV_OutData::*kSetOff[])(int) = {&CKTV_OutData::SetMicMixOff,
                                                             &CKTV_OutData::SetMusicMixOff,
                                                             &CKTV_OutData::SetEffectMixOff};
    (output.*kSetOff[input])(off);
}
