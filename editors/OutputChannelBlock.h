#pragma once
// The channel block of the output page: crossover, limiter, gain, polarity,
// delay caption and input mix. It lies below the part of the page that the
// main view shows, and the page never loads it from the record; it keeps
// what its controls last showed.

#include <array>
#include <span>

#include "controls/ButtonRadio.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

class COutputChannelBlock {
public:
    void Bind(CDataExchange* pDX);
    // Once, when the page is set up.
    void Setup();
    // Captions, switches and lists of the current language; the lists keep
    // their selections.
    void SetLanguageTexts();

    // The crossover spins' range for every channel; the frequencies they
    // hold stay.
    void SetCrossoverRanges();
    // Mix level edit 6720+input and its spin (0 mic, 1 music, 2 effect).
    void EnableMixEdit(int input, int enable);

    CComboBox& HpfFamily() { return m_hpfFamily; }
    CComboBox& LpfFamily() { return m_lpfFamily; }
    CComboBox& HpfSlope() { return m_hpfSlope; }
    CComboBox& LpfSlope() { return m_lpfSlope; }
    CComboBox& Release() { return m_release; }
    CComboBox& Polarity() { return m_polarity; }
    CNumSpin& HpfFreqSpin() { return m_hpfFreqSpin; }
    CNumSpin& LpfFreqSpin() { return m_lpfFreqSpin; }
    CNumSpin& ThresholdSpin() { return m_thresholdSpin; }
    CNumSpin& AttackSpin() { return m_attackSpin; }
    CNumSpin& GainSpin() { return m_gainSpin; }
    CNumSpin& MixSpin(int input) { return m_mixSpins[static_cast<size_t>(input)]; }
    CNumEdit& MixLevel(int input) { return m_mixLevels[static_cast<size_t>(input)]; }
    // The on switch of the mic (0) or music (1) input; the effect has none.
    CButtonRadio& MixSwitch(int input) { return input ? m_musicMix : m_micMix; }

private:
    CComboBox m_hpfFamily;  // 1001
    CComboBox m_lpfFamily;  // 1013
    CComboBox m_hpfSlope;   // 1014
    CComboBox m_lpfSlope;   // 1015
    CComboBox m_release;    // 1614
    CComboBox m_polarity;   // 1861
    CNumEdit m_hpfFreq;     // 1004
    CNumEdit m_lpfFreq;     // 1005
    CNumSpin m_hpfFreqSpin;  // 1351
    CNumSpin m_lpfFreqSpin;  // 1352
    CNumEdit m_threshold;   // 1010
    CNumSpin m_thresholdSpin;  // 1308
    CNumEdit m_attack;      // 1609
    CNumSpin m_attackSpin;  // 1613
    CNumEdit m_gain;        // 1625
    CNumSpin m_gainSpin;    // 1626
    CButtonRadio m_micMix;    // 6710
    CButtonRadio m_musicMix;  // 6711
    std::array<CNumEdit, 3> m_mixLevels;  // 6720, 6721, 6723: mic, music, effect
    std::array<CNumSpin, 3> m_mixSpins;   // 6730, 6731, 6733
    CFontStatic m_hpfCaption;        // 1427
    CFontStatic m_lpfCaption;        // 1428
    CFontStatic m_delayCaption;      // 1470
    CFontStatic m_thresholdCaption;  // 1471
    CFontStatic m_attackCaption;     // 1611
    CFontStatic m_releaseCaption;    // 1612
    CFontStatic m_gainCaption;       // 1627
    CFontStatic m_polarityCaption;   // 1860
};

// The page's caption look: white text of height 14 on a coloured band.
constexpr COLORREF kBandCaptionColor = RGB(100, 100, 255);
constexpr COLORREF kBlockCaptionColor = RGB(150, 150, 255);
void SetCaptionLook(CFontStatic& caption, COLORREF background);

// Empties the list and fills it with the items, keeping the selection
// (no selection stays no selection).
void RefillKeepingSelection(CComboBox& list, std::span<const char* const> items);
