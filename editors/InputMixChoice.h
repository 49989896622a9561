#pragma once
// The mix choice of an output on the system settings page: "L" (the first
// mix input alone), "R" (the second alone) or "L+R" (both).

enum InputMixChoice : int { MIX_LEFT = 0, MIX_RIGHT = 1, MIX_BOTH = 2 };

// What the choice shows for the two inputs; with neither on it keeps what it
// showed.
int MixChoiceFor(bool firstOn, bool secondOn, int shown);

struct MixSwitches {
    bool firstOn;
    bool secondOn;
};
MixSwitches SwitchesForChoice(int choice);
