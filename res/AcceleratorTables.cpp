#include "res/AcceleratorTables.h"

#include <iterator>

#include "res/FrameworkIds.h"

namespace {

// Virtual-key codes of the keys below.
constexpr WORD kBackspace = 0x08;
constexpr WORD kInsert = 0x2D;
constexpr WORD kDelete = 0x2E;
constexpr WORD kF6 = 0x75;

constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kShift = FVIRTKEY | FSHIFT;
constexpr BYTE kAlt = FVIRTKEY | FALT;

// The main frame's table.
constexpr ACCEL kMainFrame[] = {
    {kCtrl, 'N', ID_FILE_NEW},        {kCtrl, 'O', ID_FILE_OPEN},       {kCtrl, 'S', ID_FILE_SAVE},
    {kCtrl, 'P', ID_FILE_PRINT},      {kCtrl, 'Z', ID_EDIT_UNDO},       {kAlt, kBackspace, ID_EDIT_UNDO},
    {kCtrl, 'X', ID_EDIT_CUT},        {kShift, kDelete, ID_EDIT_CUT},   {kCtrl, 'C', ID_EDIT_COPY},
    {kCtrl, kInsert, ID_EDIT_COPY},   {kCtrl, 'V', ID_EDIT_PASTE},      {kShift, kInsert, ID_EDIT_PASTE},
    {FVIRTKEY, kF6, ID_NEXT_PANE},    {kShift, kF6, ID_PREV_PANE},
};

}  // namespace

AcceleratorTable FindAcceleratorTable(UINT id)
{
    if (id == 128)
        return {kMainFrame, std::size(kMainFrame)};
    return {nullptr, 0};
}
