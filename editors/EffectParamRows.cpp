/*
 * Holds the table that drives the nine echo and reverb columns, and the code that binds, sets up
 * and fills one column from its row. The page finds a row by parameter number or, for a fader
 * message, by control id. A column has to be bound before Setup and set up before Show, as each
 * step builds on the windows and ranges of the one before.
 */
#include "editors/EffectParamRows.h"

#include "editors/OutputChannelBlock.h"
#include "model/Effect_Data.h"

namespace {

using E = CEffect_Data;

// Row k describes EffectParam value k, so a new parameter needs its row at the same place as in
// the enum. The four ids are edit, spin, fader, caption: echo level has 1004, 1783, 1785 and 1784.
const EffectParamSpec kSpecs[kEffectParamCount] = {
    {1004, 1783, 1785, 1784, NET_PERCENT, "", 100, &E::SetEchoLevel, &E::GetEchoLevel, "回声电平", "Level"},
    {1296, 1304, 1689, 1466, NET_DOUBLED, "ms", 200, &E::SetEchoDelay, &E::GetEchoDelay, "回声延时", "Delay"},
    {1297, 1305, 1690, 1467, NET_BALANCE, "", 200, &E::SetEchoSpace, &E::GetEchoSpace, "回声空间", "Space"},
    {1298, 1306, 1691, 1468, NET_PERCENT, "", 100, &E::SetEchoRepeat, &E::GetEchoRepeat, "重复次数", "Repeat"},
    {1299, 1307, 1692, 1469, NET_INTEGER, "", 50, &E::SetEchoLoRatio, &E::GetEchoLoRatio, "回声湿度", "LoRatio"},
    {1294, 1302, 1686, 1462, NET_PERCENT, "", 100, &E::SetReverbLevel, &E::GetReverbLevel, "混响电平", "Level"},
    {1292, 1300, 1684, 1460, NET_TENTHS, "s", 60, &E::SetReverbTime, &E::GetReverbTime, "混响时间", "Time"},
    {1293, 1301, 1685, 1461, NET_INTEGER, "ms", 100, &E::SetReverbPreDelay, &E::GetReverbPreDelay, "预延时",
     "PreDelay"},
    {1295, 1303, 1687, 1463, NET_INTEGER, "", 50, &E::SetReverbLoRatio, &E::GetReverbLoRatio, "混响湿度",
     "LoRatio"},
};

constexpr int kRowEditLimit = 8;

}  // namespace

const EffectParamSpec& EffectParamSpecOf(int param) { return kSpecs[param]; }

int EffectParamOfControl(int id)
{
    for (int k = 0; k < kEffectParamCount; ++k)
        if (kSpecs[k].edit == id || kSpecs[k].spin == id)
            return k;
    return -1;
}

// Fader id 1689 gives 1, the echo delay; -1 lets the slider handler ignore an id that belongs to
// no parameter.
int EffectParamOfFader(int id)
{
    for (int k = 0; k < kEffectParamCount; ++k)
        if (kSpecs[k].fader == id)
            return k;
    return -1;
}

void EffectParamRow::Bind(CDataExchange* pDX, const EffectParamSpec& spec)
{
    DDX_Control(pDX, spec.edit, edit);
    DDX_Control(pDX, spec.spin, spin);
    DDX_Control(pDX, spec.fader, fader);
    DDX_Control(pDX, spec.caption, caption);
}

void EffectParamRow::Setup(const EffectParamSpec& spec)
{
    // The spin takes its buddy's type with the range, so the type comes first.
    edit.SetScale(1.0);
    edit.SetType(spec.type, spec.unit);
    edit.SetLimitText(kRowEditLimit);
    spin.SetBuddy(&edit);
    spin.SetRange32(0, spec.max);
    SkinColumnFader(fader);
    // Spin and fader share the range, so a value passes between them unconverted.
    fader.SetRange(0, spec.max);
    SetCaptionLook(caption, kBlockCaptionColor);
}

void EffectParamRow::Show(int value)
{
    spin.SetPos(value);
    fader.SetValue(value);
}

// The crossover faders use this look too, so a change here alters them as well; the range stays
// with the caller.
void SkinColumnFader(CBitmapSlider& fader)
{
    fader.SetChannelBitmaps(221, 0);
    fader.SetThumbBitmaps(222, 0, TRUE, 0xFF000000, 0, 0);
    fader.SetMargins(11, 5, 2, 7);
}
