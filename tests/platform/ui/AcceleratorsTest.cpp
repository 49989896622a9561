/*
 * Looks up key and modifier pairs in accelerator table 128 and compares the command found, 0
 * meaning none, then checks that table 129 is empty.
 */
#include <gtest/gtest.h>

#include "platform/ui/Accelerators.h"
#include "res/FrameworkIds.h"

TEST(Accelerators, KeysMatchWithExactlyTheirModifiers)
{
    const AcceleratorTable table = FindAcceleratorTable(128);
    const KeyModifiers none, ctrl{true, false, false}, shift{false, true, false}, alt{false, false, true},
        ctrlShift{true, true, false};
    // The 'P' rows pin the exact match: Ctrl gives print, while no modifier, or Shift added to
    // Ctrl, gives 0.
    const struct {
        UINT key;
        KeyModifiers modifiers;
        WORD command;
    } cases[] = {
        {'P', ctrl, ID_FILE_PRINT},
        {'P', none, 0},
        {'P', ctrlShift, 0},
        {'C', ctrl, ID_EDIT_COPY},
        {0x2D, shift, ID_EDIT_PASTE},   // Shift+Insert
        {0x2D, ctrl, ID_EDIT_COPY},     // Ctrl+Insert
        {0x08, alt, ID_EDIT_UNDO},      // Alt+Backspace
        {0x75, none, ID_NEXT_PANE},     // F6
        {0x75, shift, ID_PREV_PANE},
        {'Q', ctrl, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindAcceleratorCommand(table, c.key, c.modifiers), c.command) << c.key;
    EXPECT_EQ(FindAcceleratorTable(129).count, 0u);
}
