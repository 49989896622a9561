#pragma once
// The colours of the response graph's plot and scale.

#include "platform/core/WinTypes.h"

constexpr COLORREF kGraphBlack = RGB(0, 0, 0);
constexpr COLORREF kGraphFrame = RGB(0, 180, 0);
constexpr COLORREF kGraphEmptyFrame = RGB(255, 0, 0);
constexpr COLORREF kGraphGrid = RGB(21, 100, 21);
constexpr COLORREF kGraphScaleText = RGB(100, 100, 100);
// The selected band's area and the inside of the bandwidth handles.
constexpr COLORREF kGraphBandArea = RGB(68, 86, 98);
constexpr COLORREF kGraphLabel = RGB(255, 255, 255);
