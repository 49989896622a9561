/*
 * Turns two input switches into one mix choice, and a choice back into its two switches.
 */
#include "editors/InputMixChoice.h"

int MixChoiceFor(bool firstOn, bool secondOn, int shown)
{
    if (firstOn && secondOn)
        return MIX_BOTH;
    if (firstOn)
        return MIX_LEFT;
    return secondOn ? MIX_RIGHT : shown;
}

MixSwitches SwitchesForChoice(int choice)
{
    return {choice != MIX_RIGHT, choice != MIX_LEFT};
}
