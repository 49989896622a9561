#pragma once
// What the equaliser band columns of the band pages share: the frequency
// edit, the gain edit (each with its spin), the gain fader and the Bypass
// control, and how they show a band. A bypassed band shows its Bypass control checked, its gain edit "0.0"
// and spin and fader at 0 dB.

#include <optional>

#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/NumSpinRange.h"
#include "model/Filter.h"

// The gain index of 0 dB, where a band is off.
constexpr int kFlatGainIndex = 200;

// The value of an edit commit or a spin step: the spin's position, which the
// fader then shows.
inline int TakeSpinValue(CNumSpin& spin, CBitmapSlider& fader)
{
    const int value = spin.GetPos();
    fader.SetValue(value);
    return value;
}

// The value of a fader move, which the spin (and its edit) then shows.
inline int TakeFaderValue(CBitmapSlider& fader, CNumSpin& spin)
{
    const int value = fader.GetValue();
    spin.SetPos(value);
    return value;
}

// Bypass: any control with SetCheck (1 = bypassed).
template <class Bypass>
struct BandColumnBase {
    CNumEdit freq;
    CNumSpin freqSpin;
    CNumEdit gain;
    CNumSpin gainSpin;
    CBitmapSlider fader;
    Bypass bypass;

    // Frequency 20..20000 Hz, gain index 0..400 (-20..+20 dB) with the band
    // fader's skin.
    void SetupFreqAndGain()
    {
        // The spin takes its buddy's type with the range, so the type comes first.
        freq.SetType(NET_FREQ, "");
        freqSpin.SetBuddy(&freq);
        freqSpin.SetRange32(20, 20000);
        gain.SetScale(0.1);
        gain.SetOffset(20.0);
        gain.SetType(NET_SCALED, "");
        gainSpin.SetBuddy(&gain);
        gainSpin.SetRange32(0, 400);
        fader.SetChannelBitmaps(217, 0);
        fader.SetThumbBitmaps(218, 0, TRUE, 0xFF000000, 0, 0);
        fader.SetRange(0, 400);
        fader.SetMargins(3, 1, 1, 2);
    }

    // The gain as the spin, its edit and the fader show it.
    void ShowGain(int index)
    {
        ShowInRange(gainSpin, index);
        fader.SetValue(index);
    }

    // Checked with the gain shown flat, or only unchecked.
    void ShowBypass(int bypassed)
    {
        bypass.SetCheck(bypassed ? 1 : 0);
        if (!bypassed)
            return;
        gain.SetWindowText("0.0");
        ShowGain(kFlatGainIndex);
    }

    // The gain a fader notice asks for, then shown on the spin and its edit;
    // none when it changes nothing. A fader also gives notice when it takes
    // the focus, and a bypassed band's fader stands flat while the band keeps
    // its gain, so neither may reach the record.
    std::optional<int> TakeFaderGain(const CFilter& filter)
    {
        const int value = fader.GetValue();
        if (value == gainSpin.GetPos() || (filter.IsBypassed() && value == kFlatGainIndex))
            return std::nullopt;
        return TakeFaderValue(fader, gainSpin);
    }

    // The filter takes the gain (0 dB turns it off); the column follows.
    void ApplyGain(CFilter& filter, int index)
    {
        filter.SetGainIndex(index);
        ShowBypass(filter.IsBypassed());
    }

    // The filter's off flag as the Bypass control asks; a band that stays on
    // shows its gain again.
    void ApplyBandOff(CFilter& filter, int off)
    {
        filter.SetBandOff(off);
        if (filter.IsBypassed()) {
            ShowBypass(1);
            return;
        }
        ShowGain(filter.GetGainIndex());
        bypass.SetCheck(0);
    }

    // After a confirmed bypass-all (state 1) or restore (0).
    void ShowAfterBypassAll(const CFilter& filter, int state)
    {
        if (!state)
            ShowGain(filter.GetGainIndex());
        ShowBypass(filter.IsBypassed());
    }
};
