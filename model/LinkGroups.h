#pragma once
// Link groups of the outputs: outputs with equal numbers are edited together.

#include <array>
#include <atomic>

#include "model/BlockLayouts.h"

class CKTV_OutData;

// The group number of each output; every output starts in a group of its own.
// Edited on the user-interface thread, read by the frame builders on the worker.
extern std::array<std::atomic<int>, kOutputCount> g_linkGroup;
// The output records in channel order, to reach the other members of a group.
extern std::array<CKTV_OutData*, kOutputCount> g_outputRecords;

// 1 when another output shares the channel's group, else 0 (also for a channel
// outside 0..5).
int IsChannelLinked(int channel);
