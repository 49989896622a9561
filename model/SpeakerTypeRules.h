#pragma once
// Which speaker type codes (0..24) may still be given to a speaker position,
// and which positions hold mirror-image types (left and right of one kind).
//
// Groups of codes: none 0; A 1-6 and B 7-12 mirror each other (n and n + 6);
// C 13-15 and D 16-18 (n and n + 3); E 19-21 has no mirror; in F 22 and 23
// mirror each other and 24 has none. Within a group the last code excludes the
// others.

#include <array>
#include <cstdint>

constexpr int kSpeakerTypeCount = 25;
constexpr int kSpeakerPositionCount = 12;
constexpr int kMirrorPairCount = 6;

constexpr std::uint8_t TYPE_DISABLED = 1;  // may not be chosen now
constexpr std::uint8_t TYPE_TAKEN = 2;     // some position holds it
constexpr std::uint8_t TYPE_FREE = 3;      // may be chosen

// State of each type code (byte 25 is only written by ResetTypeStates).
extern std::array<std::uint8_t, 26> g_typeStates;
// Type code of each position.
extern std::array<std::uint8_t, kSpeakerPositionCount> g_positionTypes;

struct MirrorPair {
    std::int32_t first;
    std::int32_t second;
    std::int32_t used;
};
extern std::array<MirrorPair, kMirrorPairCount> g_mirrorPairs;
extern std::array<MirrorPair, kMirrorPairCount> g_orderedMirrorPairs;

// Every state free and every position holding code 3.
void ResetTypeStates();
// AssignType for the codes of positions 0..5 in order.
void ApplyAllPositions();
// The code has been given to a position; codes above 24 change nothing.
void AssignType(int code, int position);
// The code has been taken off a position; codes above 24 change nothing.
void ReleaseType(int code, int position);
// 1 when one of positions 0..5 holds a non-zero code.
int AnyPositionAssigned();
// 1 when another output shares the output's link group.
int IsLinkedToOther(int output);
// Rebuilds g_mirrorPairs; 1 when it holds a pair.
int FindMirrorPairs();
// Rebuilds g_orderedMirrorPairs with the group A, C or 22 member first; 1 when it holds a pair.
int FindOrderedMirrorPairs();
// Clears later repeats of a code in the positions; 1 when any was cleared.
int RemoveDuplicateTypes();
// 1 when q's code lies among the partnered members of p's group.
int IsSameSubgroup(int p, int q);
