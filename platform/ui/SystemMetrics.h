#pragma once
// The system's metrics the program reads: the classic border and 3-D edge widths.

constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

// The metric in pixels; 0 for one the layer does not know.
int GetSystemMetrics(int index);
