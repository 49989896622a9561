#pragma once
// The nine echo and reverb parameters of the effect page. Each is a column of
// an edit (its value held by a hidden spin), a fader and a caption; the
// table says which ids, which display and which setter of the effect record.

#include <array>

#include "controls/BitmapSlider.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumEditType.h"
#include "controls/NumSpin.h"
#include "platform/ui/DataExchange.h"

class CEffect_Data;

enum EffectParam {
    FX_ECHO_LEVEL,
    FX_ECHO_DELAY,
    FX_ECHO_SPACE,
    FX_ECHO_REPEAT,
    FX_ECHO_LO_RATIO,
    FX_REVERB_LEVEL,
    FX_REVERB_TIME,
    FX_REVERB_PRE_DELAY,
    FX_REVERB_LO_RATIO,
    kEffectParamCount
};

struct EffectParamSpec {
    int edit, spin, fader, caption;
    NumEditType type;
    const char* unit;
    int max;  // the range is 0..max for spin and fader alike
    void (CEffect_Data::*set)(int);
    int (CEffect_Data::*get)() const;
    const char* chinese;
    const char* english;
};

const EffectParamSpec& EffectParamSpecOf(int param);
// The parameter whose edit or spin (control) or fader has this id; -1 for none.
int EffectParamOfControl(int id);
int EffectParamOfFader(int id);

struct EffectParamRow {
    CNumEdit edit;
    CNumSpin spin;
    CBitmapSlider fader;
    CFontStatic caption;

    void Bind(CDataExchange* pDX, const EffectParamSpec& spec);
    void Setup(const EffectParamSpec& spec);
    void Show(int value);
};

// The look of the page's column faders (echo, reverb and crossover).
void SkinColumnFader(CBitmapSlider& fader);

using EffectParamRows = std::array<EffectParamRow, kEffectParamCount>;
