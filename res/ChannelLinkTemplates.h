#pragma once
// The two dialogs that ask which output's settings a link copies: one for a
// pair of outputs, one for the whole car.

#include "res/DialogTemplate.h"

constexpr UINT IDD_PAIR_LINK = 370;
constexpr UINT IDD_WHOLE_CAR_LINK = 369;

// Pair: the first output of the pair (reference 0), then the second (1).
constexpr int IDC_PAIR_LINK_FIRST = 2259;
constexpr int IDC_PAIR_LINK_SECOND = 2258;
constexpr int IDC_PAIR_LINK_QUESTION = 2278;

// Whole car: CH1..CH6 in order.
constexpr int IDC_WHOLE_CAR_LINK_FIRST = 2251;
constexpr int IDC_WHOLE_CAR_LINK_LAST = 2256;
constexpr int IDC_WHOLE_CAR_LINK_QUESTION = 2276;

extern const DialogTemplate kPairLinkTemplate;
extern const DialogTemplate kWholeCarLinkTemplate;
