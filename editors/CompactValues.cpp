/*
 * Joins the subwoofer page's value descriptions to this page's control ids in a table built once,
 * then hands out its entries by index.
 */
#include "editors/CompactValues.h"

#include <array>

#include "editors/CompactPageIds.h"
#include "editors/SWDlg.h"
#include "editors/SubwooferValues.h"

namespace {

// The subwoofer page's values without its microphone reduce, in its order.
static_assert(static_cast<int>(CP_EFFECT_MIX) == static_cast<int>(SW_EFFECT_MIX));

struct FieldIds {
    int edit, spin;
};

// Rows follow the order of CompactValue; an enumerator without a row would get ids 0, 0.
constexpr FieldIds kIds[CP_VALUE_COUNT] = {
    {IDC_CP_GAIN_EDIT, IDC_CP_GAIN_SPIN},
    {IDC_CP_DELAY_EDIT, IDC_CP_DELAY_SPIN},
    {IDC_CP_THRESHOLD_EDIT, IDC_CP_THRESHOLD_SPIN},
    {IDC_CP_ATTACK_EDIT, IDC_CP_ATTACK_SPIN},
    {IDC_CP_MIX_EDIT, IDC_CP_MIX_SPIN},
    {IDC_CP_MIX_EDIT + 1, IDC_CP_MIX_SPIN + 1},
    {IDC_CP_MIX_EDIT + 2, IDC_CP_MIX_SPIN + 2},
};

std::array<OutputValueField, CP_VALUE_COUNT> BuildValues()
{
    std::array<OutputValueField, CP_VALUE_COUNT> values{};
    for (int v = 0; v < CP_VALUE_COUNT; ++v) {
        // The same index serves both pages, so the two enumerations must agree up to
        // CP_EFFECT_MIX; only the two ids are replaced afterwards.
        values[static_cast<size_t>(v)] = SubwooferValueSpecOf(v);
        values[static_cast<size_t>(v)].edit = kIds[v].edit;
        values[static_cast<size_t>(v)].spin = kIds[v].spin;
    }
    return values;
}

}  // namespace

// The same fields as on the subwoofer page, on this page's ids.
const OutputValueField& CompactValueSpecOf(int value)
{
    // Built at the first call and kept, so returned references stay valid; value is not
    // range-checked.
    static const std::array<OutputValueField, CP_VALUE_COUNT> values = BuildValues();
    return values[static_cast<size_t>(value)];
}
