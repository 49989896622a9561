#pragma once
// The two information lines shown on the device: each centred within the 16
// characters the device shows, then stored space padded in its 20-byte half
// of g_infoText. Lengths count the GBK bytes the device gets, so a Chinese
// character takes two places.

#include "platform/core/CString.h"

constexpr int kInfoLineShown = 16;
constexpr int kInfoLineField = 20;

// (16 - n) / 2 spaces in front of the line of n bytes.
CString CenterInfoLine(const CString& line);
// Both lines, already centred, into g_infoText (every byte a space first).
// A line longer than its field gets the length error and nothing is stored.
bool StoreInfoText(const CString& first, const CString& second);
