#include "res/PageTemplateStyles.h"
#include "res/VolumePageTemplate.h"

namespace {

using namespace page_style;

constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;

// One row per limit, largest before smallest, microphone, music, effect:
// the label, the edit and its spin. The labels take the longest Chinese and
// English texts.
#define LIMIT_ROW(row, label, labelId, edit, spin)                                  \
    {ControlKind::Static, labelId, label, 14, 22 + 20 * (row), 104, 10, kLabel},     \
    {ControlKind::Edit, edit, "", 120, 20 + 20 * (row), 44, 13, kField},             \
    {ControlKind::UpDown, spin, "", 164, 20 + 20 * (row), 8, 13, kSpin}

const DialogControl kVolumePageControls[] = {
    {ControlKind::Button, 1513, "Volume Setup", 6, 4, 172, 162, kGroup},
    LIMIT_ROW(0, "Max microphone volume:", 1506, 8500, 1488),
    LIMIT_ROW(1, "Min microphone volume:", 1825, 8501, 1827),
    LIMIT_ROW(2, "Max music volume:", 1510, 8502, 1497),
    LIMIT_ROW(3, "Min music volume:", 1832, 8503, 1829),
    LIMIT_ROW(4, "Max effect volume:", 1508, 8504, 1491),
    LIMIT_ROW(5, "Min effect volume:", 1833, 8505, 1831),
    {ControlKind::Button, 1514, "Update", 120, 144, 52, 15, kButton},
};

#undef LIMIT_ROW

}  // namespace

const DialogTemplate kVolumePageTemplate{IDD_VOLUME_PAGE, 0, 0, 182, 177, WS_CHILD, 0, "", "Arial", 10,
                                         kVolumePageControls};
