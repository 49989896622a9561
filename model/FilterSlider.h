#pragma once
// The fader a filter keeps in step with its edits. The skinned slider
// implements it; the model only calls it.

class IFilterSlider {
public:
    // Moves the fader to the table position of a frequency (crossover faders).
    virtual void SetTableValue(int frequency) = 0;
    // Moves the fader to a value (the gain index of a band).
    virtual void SetValue(int value) = 0;

protected:
    ~IFilterSlider() = default;
};
