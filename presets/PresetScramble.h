#pragma once
// The preset files hold their JSON text scrambled by position: within each
// block of 32768 bytes, byte k is XORed with k mod 256. The same walk
// scrambles and unscrambles, and needs no key.

#include <cstddef>

#include "platform/core/WinTypes.h"

constexpr size_t kPresetScrambleBlock = 32768;

void PresetScramble(BYTE* bytes, size_t length);
