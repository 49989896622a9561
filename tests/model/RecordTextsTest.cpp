/*
 * Compares the texts that the records produce for their values with the expected strings, mostly
 * in English and in a few cases in Chinese. Each test hands Check a table whose rows set a value
 * and then read one text. The rows of a table share one device, so a change made by one row lasts
 * into the rows after it.
 */
#include <functional>

#include "tests/model/RecordsFixture.h"

namespace {

class RecordTextsTest : public DeviceTest {
public:
    // One row: the expected text, a step that prepares the device, the getter to call, and the
    // language, which is English unless the row ends with a 1. An empty setup reads whatever value
    // the device holds at that point.
    struct TextCase {
        const char* expected;
        std::function<void(RecordTextsTest&)> setup;
        std::function<CString(RecordTextsTest&)> text;
        int chinese = 0;
    };

    void Check(const std::vector<TextCase>& cases)
    {
        for (const TextCase& c : cases) {
            SCOPED_TRACE(c.expected);
            // Set for every row, so a Chinese row does not affect the one after it.
            g_langChinese = c.chinese;
            c.setup(*this);
            EXPECT_EQ(c.text(*this), c.expected);
        }
    }

    // The mic-reduce depth reaches the record only through its archive,
    // where it follows the name, mute, polarity, gain and delay.
    void SetMicReduce(int code)
    {
        std::vector<BYTE> bytes = Stored(Out(0));
        // Skips the length byte, the name, one byte each for mute and polarity, and two each for
        // gain and delay. For the name "FL" that is 1 + 2 + 1 + 1 + 2 + 2 = 9.
        const size_t at = 1 + static_cast<size_t>(Out(0).GetName().GetLength()) + 1 + 1 + 2 + 2;
        bytes.at(at) = static_cast<BYTE>(code);
        // The depth is a word stored low byte first. Clearing its high byte limits this helper to
        // codes up to 255.
        bytes.at(at + 1) = 0;
        // Loads the whole record again, so all other archived fields return as they were just
        // stored.
        Load(Out(0), bytes);
    }
};

}  // namespace

TEST_F(RecordTextsTest, Output)
{
    // These helpers return the setup step for a given code. The code is captured by value because
    // the step runs later, after the helper has returned.
    auto gain = [](int code) { return [code](auto& t) { t.Out(0).SetGain(code); }; };
    auto gainText = [](auto& t) { return t.Out(0).GetGainText(); };
    // The output delay counts steps of 1/48 ms and is shown with one decimal: 24 gives 0.5ms, and
    // 99 gives 2.0625, shown as 2.1ms.
    auto delay = [](int code) { return [code](auto& t) { t.Out(0).SetDelay(code); }; };
    auto delayText = [](auto& t) { return t.Out(0).GetDelayText(); };
    // The attack has two ranges. Codes 0 to 6 run from 0.3 to 0.9 ms in steps of 0.1, and from 7
    // on the time is the code minus 6 in whole milliseconds, so 106 gives 100ms.
    auto attack = [](int code) { return [code](auto& t) { t.Out(0).SetLimitAttack(code); }; };
    auto attackText = [](auto& t) { return t.Out(0).GetLimitAttackText(); };
    // The factor is not a plain doubling per index, as 0 gives 2 but 4 gives 16 and 5 gives 32.
    // Index 6 is past the end and gives an empty text.
    auto release = [](int index) { return [index](auto& t) { t.Out(0).SetLimitRelease(index); }; };
    auto releaseText = [](auto& t) { return t.Out(0).GetLimitReleaseText(); };
    // Threshold codes are tenths of a dB above -30, so 360 gives 36 - 30 = 6.0dBu.
    auto threshold = [](int code) { return [code](auto& t) { t.Out(0).SetLimitThreshold(code); }; };
    auto thresholdText = [](auto& t) { return t.Out(0).GetLimitThresholdText(); };
    auto polarity = [](int p) { return [p](auto& t) { t.Out(0).SetPolarity(p); }; };
    auto polarityText = [](auto& t) { return t.Out(0).GetPolarityText(); };
    // The depth is the code minus 80 in dB, but code 80 itself reads as off instead of 0.0dB.
    auto reduce = [](int code) { return [code](auto& t) { t.SetMicReduce(code); }; };
    auto reduceText = [](auto& t) { return t.Out(0).GetMicReduceText(); };
    // The row order matters where a starting value is read: the effect mix must show its 80%
    // before a later row switches it off. An input that is off reads 0% whatever its level.
    Check({
        {"-60.0dB", gain(0), gainText},
        {"6.0dB", gain(66), gainText},
        {"-12.0dB", gain(48), gainText},
        {"Pol+", polarity(0), polarityText},
        {"Pol-", polarity(1), polarityText},
        {"反相", polarity(1), polarityText, 1},
        {"正相", polarity(0), polarityText, 1},
        {"On", [](auto& t) { t.Out(0).SetMute(1); }, [](auto& t) { return t.Out(0).GetMuteText(); }},
        {"OFF", [](auto& t) { t.Out(0).SetMute(0); }, [](auto& t) { return t.Out(0).GetMuteText(); }},
        {"0.0ms", delay(0), delayText},
        {"0.5ms", delay(24), delayText},
        {"2.1ms", delay(99), delayText},
        {"20.0ms", delay(960), delayText},
        {"0.0dBu", threshold(300), thresholdText},
        {"-30.0dBu", threshold(0), thresholdText},
        {"6.0dBu", threshold(360), thresholdText},
        {"0.3ms", attack(0), attackText},
        {"0.9ms", attack(6), attackText},
        {"1ms", attack(7), attackText},
        {"100ms", attack(106), attackText},
        {"Atk * 2", release(0), releaseText},
        {"Atk * 16", release(4), releaseText},
        {"Atk * 32", release(5), releaseText},
        {"", release(6), releaseText},
        {"0%", [](auto& t) { t.Out(0).SetMusicMixOff(1); }, [](auto& t) { return t.Out(0).GetMusicMixText(); }},
        {"37%", [](auto& t) { t.Out(0).SetMicMixLevel(37); }, [](auto& t) { return t.Out(0).GetMicMixText(); }},
        {"80%", [](auto&) {}, [](auto& t) { return t.Out(0).GetEffectMixText(); }},
        {"0%", [](auto& t) { t.Out(0).SetEffectMixOff(1); }, [](auto& t) { return t.Out(0).GetEffectMixText(); }},
        {"ON", [](auto&) {}, [](auto& t) { return t.Out(0).GetMicMixOnText(); }},
        {"OFF", [](auto& t) { t.Out(0).SetMusicMixOff(1); }, [](auto& t) { return t.Out(0).GetMusicMixOnText(); }},
        {"-80.0dB", reduce(0), reduceText},
        {"-10.0dB", reduce(70), reduceText},
        {"OFF", reduce(80), reduceText},
        {"关闭", reduce(80), reduceText, 1},
        {"-80.0dB", [](auto&) {}, [](auto& t) { return t.Out(0).GetMicReduceThresholdText(); }},
        {"50%:50%", [](auto&) {}, [](auto& t) { return t.Out(0).GetMixRatioText(); }},
    });
}

TEST_F(RecordTextsTest, Effect)
{
    // The code runs from right to left through a centre at 100. Below it the share is 100 minus
    // the code on the right, so 99 gives R_1%, and above it the code minus 100 on the left, so 195
    // gives L_95%. Code 196 is out of range and gives an empty text.
    auto space = [](int code) { return [code](auto& t) { t.Effect().SetEchoSpace(code); }; };
    auto spaceText = [](auto& t) { return t.Effect().GetEchoSpaceText(); };
    // Most rows have an empty setup and so pin the starting values of the effect. The first one
    // must come before the rows that change the echo space.
    Check({
        {"R_80%", [](auto&) {}, spaceText},
        {"R_100%", space(0), spaceText},
        {"R_1%", space(99), spaceText},
        {"OFF", space(100), spaceText},
        {"L_1%", space(101), spaceText},
        {"L_95%", space(195), spaceText},
        {"", space(196), spaceText},
        {"168ms", [](auto&) {}, [](auto& t) { return t.Effect().GetEchoDelayText(); }},
        {"50%", [](auto&) {}, [](auto& t) { return t.Effect().GetEchoLevelText(); }},
        {"68%", [](auto&) {}, [](auto& t) { return t.Effect().GetEchoRepeatText(); }},
        {"50%", [](auto&) {}, [](auto& t) { return t.Effect().GetReverbLevelText(); }},
        {"40%", [](auto&) {}, [](auto& t) { return t.Effect().GetEffectVolumeText(); }},
        {"50%", [](auto&) {}, [](auto& t) { return t.Effect().GetReverbByte4Text(); }},
        {"7", [](auto& t) { t.Effect().SetEchoLoRatio(7); }, [](auto& t) { return t.Effect().GetEchoLoRatioText(); }},
        {"9", [](auto& t) { t.Effect().SetReverbLoRatio(9); }, [](auto& t) { return t.Effect().GetReverbLoRatioText(); }},
        {"1.8s", [](auto&) {}, [](auto& t) { return t.Effect().GetReverbTimeText(); }},
        {"12ms", [](auto& t) { t.Effect().SetReverbPreDelay(12); }, [](auto& t) { return t.Effect().GetReverbPreDelayText(); }},
    });
}

// The input delay is a count of samples at 48 kHz.
TEST_F(RecordTextsTest, Microphone)
{
    // Level 0 has a word of its own in both languages, and the spaces around it are part of the
    // expected text.
    auto feedback = [](int level) { return [level](auto& t) { t.Mic().SetFeedback(level); }; };
    auto feedbackText = [](auto& t) { return t.Mic().GetFeedbackText(); };
    // A single step is shown as 0.021 ms, which is 1/48 rounded, and 48 steps give 48 * 0.021 =
    // 1.008ms instead of exactly 1.
    auto delay = [](int code) { return [code](auto& t) { t.Mic().SetDelay(code); }; };
    auto delayText = [](auto& t) { return t.Mic().GetDelayText(); };
    // The gate reads as the code minus 120, so 100 gives -20.0dBu, while code 0 means off and is
    // not shown as -120. The row with the starting value stands before the rows that change the
    // gate.
    auto gate = [](int code) { return [code](auto& t) { t.Mic().SetNoiseGate(code); }; };
    auto gateText = [](auto& t) { return t.Mic().GetNoiseGateText(); };
    Check({
        {" OFF ", feedback(0), feedbackText},
        {" 关 ", feedback(0), feedbackText, 1},
        {" 3Level", feedback(3), feedbackText},
        {" 3级", feedback(3), feedbackText, 1},
        {"-40dB", [](auto&) {}, [](auto& t) { return t.Mic().GetGainText(); }},
        {"Pol-", [](auto& t) { t.Mic().SetPolarity(1); }, [](auto& t) { return t.Mic().GetPolarityText(); }},
        {"正相", [](auto& t) { t.Mic().SetPolarity(0); }, [](auto& t) { return t.Mic().GetPolarityText(); }, 1},
        {"On", [](auto&) {}, [](auto& t) { return t.Mic().GetSwitchText(); }},
        {"OFF", [](auto& t) { t.Mic().SetSwitch(0); }, [](auto& t) { return t.Mic().GetSwitchText(); }},
        {"0.000ms", delay(0), delayText},
        {"1.008ms", delay(48), delayText},
        {"14.0ms", delay(480), delayText},
        {"20.0", [](auto&) {}, [](auto& t) { return t.Mic().GetThresholdText(); }},
        {"-80.0dBu", [](auto&) {}, gateText},
        {"OFF", gate(0), gateText},
        {"-20.0dBu", gate(100), gateText},
    });
}

TEST_F(RecordTextsTest, Music)
{
    // The input gain is the code minus 80 in whole dB, unlike the output gain, which subtracts 60
    // and shows a decimal.
    auto gain = [](int code) { return [code](auto& t) { t.Music().SetGain(code); }; };
    auto gainText = [](auto& t) { return t.Music().GetGainText(); };
    // The starting gain is read first, because the second row sets it to 0 and nothing puts it
    // back.
    Check({
        {"-20dB", [](auto&) {}, gainText},
        {"-80dB", gain(0), gainText},
        {"Pol+", [](auto&) {}, [](auto& t) { return t.Music().GetPolarityText(); }},
        {"OFF", [](auto& t) { t.Music().SetSwitch(0); }, [](auto& t) { return t.Music().GetSwitchText(); }},
        {"0.021ms", [](auto& t) { t.Music().SetDelay(1); }, [](auto& t) { return t.Music().GetDelayText(); }},
        {"-30.0", [](auto& t) { t.Music().SetLimitThreshold(0); }, [](auto& t) { return t.Music().GetThresholdText(); }},
        {"OFF", [](auto& t) { t.Music().SetNoiseGate(0); }, [](auto& t) { return t.Music().GetNoiseGateText(); }},
    });
}
