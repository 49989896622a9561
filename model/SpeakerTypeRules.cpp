/*
 * Works out which speaker type codes may still be chosen and which positions hold mirror types.
 * One state per code is kept in g_typeStates and one code per position in g_positionTypes;
 * assigning or releasing a code changes the states alone, so the caller has to update the position
 * itself. A code is looked up in kGroups, the group's function adjusts its neighbours, and for A/B
 * and C/D the result is then carried over to the mirror group. The pair search and the duplicate
 * removal work from the positions, not the states.
 */
#include "model/SpeakerTypeRules.h"

#include <initializer_list>

#include "model/LinkGroups.h"

std::array<std::uint8_t, 26> g_typeStates{};
std::array<std::uint8_t, kSpeakerPositionCount> g_positionTypes{};
std::array<MirrorPair, kMirrorPairCount> g_mirrorPairs{};
std::array<MirrorPair, kMirrorPairCount> g_orderedMirrorPairs{};

namespace {

// The outputs; the rules that look at "every position" look at these only.
constexpr int kOutputPositions = 6;

// Groups are addressed by their base: member n (1..) of a group is code base + n.
constexpr int kBaseA = 0, kBaseB = 6, kBaseC = 12, kBaseD = 15, kBaseE = 18, kBaseF = 21;

// The code is not range-checked here; FindGroup filters out the codes that belong to no group
// before they reach this array.
std::uint8_t& S(int code) { return g_typeStates[static_cast<size_t>(code)]; }

bool Taken(int code) { return S(code) == TYPE_TAKEN; }

// A disabled code becomes free again, a taken one stays taken.
std::uint8_t ResolveTypeState(std::uint8_t state) { return state == TYPE_TAKEN ? TYPE_TAKEN : TYPE_FREE; }

// Neither member n of group A nor its mirror in group B is taken.
bool IsPairFree(int n) { return !Taken(kBaseA + n) && !Taken(kBaseB + n); }

bool NoneTaken(std::initializer_list<int> codes)
{
    for (int code : codes) {
        if (Taken(code))
            return false;
    }
    return true;
}

// Codes 6 and 12 are left out because this result decides whether they may open again.
bool NoneOfABTaken() { return NoneTaken({1, 2, 3, 4, 5, 7, 8, 9, 10, 11}); }
bool NoneOfCDTaken() { return NoneTaken({13, 14, 16, 17}); }

// The mirror group follows the group just changed: a code taken here is free
// there, unless it is taken there itself.
void SyncMirror(int fromBase, int toBase, int members)
{
    for (int n = 1; n <= members; ++n) {
        // Example: from an all-free start, taking code 1 disables 4 and 6. Here 7 becomes free,
        // and 10 and 12 become disabled like their mirrors.
        if (!Taken(toBase + n))
            S(toBase + n) = Taken(fromBase + n) ? TYPE_FREE : S(fromBase + n);
    }
}

// Addresses the members of one group by number, so Group(12).s(3) is code 15. Take, Free and
// Disable overwrite whatever state was there, even a taken one; only Reopen, and ReopenIf with a
// true condition, preserve a taken member.
class Group {
public:
    explicit Group(int base) : m_base(base) {}
    std::uint8_t& s(int n) const { return S(m_base + n); }
    void Take(int n) const { s(n) = TYPE_TAKEN; }
    void Free(std::initializer_list<int> members) const { Set(members, TYPE_FREE); }
    void Disable(std::initializer_list<int> members) const { Set(members, TYPE_DISABLED); }
    // Free again unless taken; disabled when the condition fails.
    void ReopenIf(int n, bool condition) const { s(n) = condition ? ResolveTypeState(s(n)) : TYPE_DISABLED; }
    void Reopen(int n) const { ReopenIf(n, true); }

private:
    void Set(std::initializer_list<int> members, std::uint8_t state) const
    {
        for (int n : members)
            s(n) = state;
    }
    int m_base;
};

int MirrorBaseAB(int base) { return base == kBaseA ? kBaseB : kBaseA; }
int MirrorBaseCD(int base) { return base == kBaseC ? kBaseD : kBaseC; }

// Takes member n and settles the other five members by which combinations may coexist: 1, 2 and 3
// go together, 4 goes only with 3, 5 only with 1, and 6 with nothing. A conflict counts on either
// side, hence the pair tests, which look at both groups.
void AssignAB(int base, int n)
{
    const Group g(base);
    switch (n) {
    case 1:
        g.Take(1);
        // Member 5 excludes 2 and 3, so with code 5 or 11 taken they are disabled instead of
        // reopened.
        g.ReopenIf(2, IsPairFree(5));
        g.ReopenIf(3, IsPairFree(5));
        g.Disable({4});
        g.ReopenIf(5, IsPairFree(2) && IsPairFree(3));
        g.Disable({6});
        break;
    case 2:
        g.Reopen(1);
        g.Take(2);
        g.Reopen(3);
        g.Disable({4, 5, 6});
        break;
    case 3:
        g.ReopenIf(1, IsPairFree(4));
        g.ReopenIf(2, IsPairFree(4));
        g.Take(3);
        // Member 4 tolerates neither 1 nor 2, so both pairs must be untaken before it may open.
        g.ReopenIf(4, IsPairFree(2) && IsPairFree(1));
        g.Disable({5, 6});
        break;
    case 4:
        g.Disable({1, 2});
        g.Reopen(3);
        g.Take(4);
        g.Disable({5, 6});
        break;
    case 5:
        g.Reopen(1);
        g.Disable({2, 3, 4});
        g.Take(5);
        g.Disable({6});
        break;
    default:
        g.Disable({1, 2, 3, 4, 5});
        g.Take(6);
        break;
    }
    // This must come last, because it copies the states just settled above.
    SyncMirror(base, MirrorBaseAB(base), 6);
}

// Frees member n, then reopens the members it was blocking, provided that nothing else still
// blocks them. The mirror matters as well: releasing code 1 while 7 is taken leaves 4 as it was.
void ReleaseAB(int base, int n)
{
    const Group g(base);
    // Freed before the tests below, which would otherwise still find the member taken.
    g.Free({n});
    switch (n) {
    case 1:
        if (IsPairFree(2) && IsPairFree(1) && IsPairFree(5))
            g.Free({4});
        break;
    case 2:
        // Member 2 blocked both 4 and 5. Member 1 also blocks 4, and member 3 also blocks 5, so
        // each of the two opens only if that neighbour is free.
        if (IsPairFree(2)) {
            if (g.s(1) == TYPE_FREE)
                g.Free({4});
            if (g.s(3) == TYPE_FREE)
                g.Free({5});
        }
        break;
    case 3:
        if (IsPairFree(2) && IsPairFree(3) && IsPairFree(4))
            g.Free({5});
        break;
    case 4:
        if (IsPairFree(4))
            g.Free({1, 2});
        if (IsPairFree(4) && IsPairFree(3))
            g.Free({5});
        break;
    case 5:
        if (IsPairFree(5))
            g.Free({2, 3});
        if (IsPairFree(5) && IsPairFree(1))
            g.Free({4});
        break;
    default:
        // Codes 6 and 12 both close members 1 to 5, so these stay closed while the other one is
        // still taken.
        if (!Taken(MirrorBaseAB(base) + 6)) {
            g.Free({1, 2, 3, 4, 5});
        }
        break;
    }
    // Member 6 needs all ten codes 1-5 and 7-11 untaken. When 6 itself is released it is already
    // free, so it is skipped.
    if (n <= 5)
        g.s(6) = NoneOfABTaken() ? TYPE_FREE : TYPE_DISABLED;
    SyncMirror(base, MirrorBaseAB(base), 6);
}

// Groups of three: the first two go together, the last excludes them.
void AssignTriple(int base, int n)
{
    const Group g(base);
    if (n == 3) {
        g.Disable({1, 2});
        g.Take(3);
        return;
    }
    g.Take(n);
    // 3 - n is the partner: 2 for member 1, and 1 for member 2.
    g.Reopen(3 - n);
    g.Disable({3});
}

void AssignCD(int base, int n)
{
    AssignTriple(base, n);
    SyncMirror(base, MirrorBaseCD(base), 3);
}

void ReleaseCD(int base, int n)
{
    const Group g(base);
    if (n == 3) {
        // The mirror's last member closes 1 and 2 as well, so they open only when it is not taken.
        if (!Taken(MirrorBaseCD(base) + 3))
            g.Free({2, 1});
        g.Free({3});
    } else {
        g.Free({n});
        // Releasing 13 while 17 is taken keeps 15 disabled, since one taken code in either group
        // is enough to block the last member.
        g.s(3) = NoneOfCDTaken() ? TYPE_FREE : TYPE_DISABLED;
    }
    SyncMirror(base, MirrorBaseCD(base), 3);
}

// Unlike ReleaseCD, this looks at its own group alone and has no mirror group to update. The last
// member opens again once neither of the first two is taken: releasing 19 while 20 is taken leaves
// 21 disabled.
void ReleaseEF(int base, int n)
{
    const Group g(base);
    if (n == 3) {
        g.Free({1, 2, 3});
        return;
    }
    g.Free({n});
    g.s(3) = g.s(3 - n) == TYPE_TAKEN ? TYPE_DISABLED : TYPE_FREE;
}

// No-type code 0 stays taken while another output still holds it.
void ReleaseNoType(int position)
{
    // The released position is skipped, so the result does not depend on whether its entry has
    // been updated yet.
    for (int p = 0; p < kOutputPositions; ++p) {
        if (p == position)
            continue;
        if (g_positionTypes[static_cast<size_t>(p)] == 0) {
            S(0) = TYPE_TAKEN;
            return;
        }
        S(0) = TYPE_FREE;
    }
}

// The code on the opposite side, such as 9 for 3 or 13 for 16; -1 for codes without a mirror, such
// as 0, 15 + 4 or 24.
int MirrorCode(int code)
{
    if (code >= 1 && code <= 6)
        return code + 6;
    if (code >= 7 && code <= 12)
        return code - 6;
    if (code >= 13 && code <= 15)
        return code + 3;
    if (code >= 16 && code <= 18)
        return code - 3;
    if (code == 22)
        return 23;
    if (code == 23)
        return 22;
    return -1;
}

// 0 for the left-hand members (groups A and C, code 22), 1 for their mirrors, -1 otherwise.
int TypeSide(int position)
{
    const int code = g_positionTypes[static_cast<size_t>(position)];
    if ((code >= 1 && code <= 6) || (code >= 13 && code <= 15) || code == 22)
        return 0;
    if ((code >= 7 && code <= 12) || (code >= 16 && code <= 18) || code == 23)
        return 1;
    return -1;
}

// Pairs each position with the first later one that holds its mirror code, over all twelve
// positions. Looking only forward keeps a pair from being found twice. Entries not used keep their
// old positions, so readers must check the used field.
int FindPairsInto(std::array<MirrorPair, kMirrorPairCount>& pairs)
{
    for (MirrorPair& pair : pairs)
        pair.used = 0;
    int found = 0;
    for (int i = 0; i < kSpeakerPositionCount - 1; ++i) {
        const int mirror = MirrorCode(g_positionTypes[static_cast<size_t>(i)]);
        if (mirror < 0)
            continue;
        for (int j = i + 1; j < kSpeakerPositionCount; ++j) {
            if (g_positionTypes[static_cast<size_t>(j)] != mirror)
                continue;
            // The first unused entry takes the pair. A later position is not marked as consumed,
            // so repeated codes can share a partner; once the six entries are full, further pairs
            // are dropped.
            for (MirrorPair& pair : pairs) {
                if (!pair.used) {
                    pair = {i, j, 1};
                    break;
                }
            }
            found = 1;
            break;
        }
    }
    return found;
}

struct GroupSpan {
    int first, last, base;
    void (*assign)(int base, int n);
    void (*release)(int base, int n);
};
// E and F assign without a mirror step, because 22 and 23 mirror each other inside one group.
constexpr GroupSpan kGroups[] = {
    {1, 6, kBaseA, AssignAB, ReleaseAB},      {7, 12, kBaseB, AssignAB, ReleaseAB},
    {13, 15, kBaseC, AssignCD, ReleaseCD},    {16, 18, kBaseD, AssignCD, ReleaseCD},
    {19, 21, kBaseE, AssignTriple, ReleaseEF}, {22, 24, kBaseF, AssignTriple, ReleaseEF},
};

const GroupSpan* FindGroup(int code)
{
    for (const GroupSpan& group : kGroups) {
        if (code >= group.first && code <= group.last)
            return &group;
    }
    return nullptr;
}

// Partnered members: the group's codes without its last one.
bool InSubgroup(int code, int first, int last) { return code >= first && code <= last; }

bool ValidPosition(int position) { return position >= 0 && position < kSpeakerPositionCount; }

}  // namespace

// The 3 stored in the positions is a type code, not TYPE_FREE. The states do not reflect these
// positions until ApplyAllPositions runs.
void ResetTypeStates()
{
    g_typeStates.fill(TYPE_FREE);
    g_positionTypes.fill(3);
}

// Works on top of the present states without clearing them, so codes taken earlier can remain
// taken. Later positions may override what earlier ones settled.
void ApplyAllPositions()
{
    for (int p = 0; p < kOutputPositions; ++p)
        AssignType(g_positionTypes[static_cast<size_t>(p)], p);
}

// The position is ignored: the states record that a code is taken, not by whom.
void AssignType(int code, int /*position*/)
{
    if (code == 0)
        S(0) = TYPE_TAKEN;
    else if (const GroupSpan* group = FindGroup(code))
        group->assign(group->base, code - group->base);
}

void ReleaseType(int code, int position)
{
    if (code == 0)
        ReleaseNoType(position);
    else if (const GroupSpan* group = FindGroup(code))
        group->release(group->base, code - group->base);
}

int AnyPositionAssigned()
{
    for (int p = 0; p < kOutputPositions; ++p) {
        if (g_positionTypes[static_cast<size_t>(p)] != 0)
            return 1;
    }
    return 0;
}

int IsLinkedToOther(int output) { return IsChannelLinked(output); }

int FindMirrorPairs() { return FindPairsInto(g_mirrorPairs); }

int FindOrderedMirrorPairs()
{
    if (!FindPairsInto(g_orderedMirrorPairs))
        return 0;
    for (MirrorPair& pair : g_orderedMirrorPairs) {
        // With code 7 at position 0 and code 1 at position 4, the pair 0, 4 becomes 4, 0.
        if (pair.used && TypeSide(pair.first) == 1)
            std::swap(pair.first, pair.second);
    }
    return 1;
}

// The lowest position keeps the code, and code 0 may repeat. The type states are left alone, so
// they may need to be brought up to date afterwards.
int RemoveDuplicateTypes()
{
    int cleared = 0;
    for (int i = 0; i < kSpeakerPositionCount - 1; ++i) {
        const std::uint8_t code = g_positionTypes[static_cast<size_t>(i)];
        if (code == 0)
            continue;
        for (int j = i + 1; j < kSpeakerPositionCount; ++j) {
            if (g_positionTypes[static_cast<size_t>(j)] == code) {
                g_positionTypes[static_cast<size_t>(j)] = 0;
                cleared = 1;
            }
        }
    }
    return cleared;
}

// Codes 1 and 5 give 1, while 1 and 7 give 0 because they are in different groups. A code at p
// outside the listed ranges, such as 0 or 6, gives 0 even if q holds the same.
int IsSameSubgroup(int p, int q)
{
    if (!ValidPosition(p) || !ValidPosition(q))
        return 0;
    const int codeP = g_positionTypes[static_cast<size_t>(p)];
    const int codeQ = g_positionTypes[static_cast<size_t>(q)];
    static constexpr int kSubgroups[][2] = {{1, 5}, {7, 11}, {13, 14}, {16, 17}, {19, 20}};
    for (const auto& range : kSubgroups) {
        if (InSubgroup(codeP, range[0], range[1]))
            return InSubgroup(codeQ, range[0], range[1]) ? 1 : 0;
    }
    return 0;
}
