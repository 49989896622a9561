// Cursors load by system name or by the program's resource id, whatever
// instance handle the caller gives.

#include <gtest/gtest.h>

#include "platform/ui/Cursor.h"
#include "platform/ui/CursorHandles.h"

TEST(Cursors, SystemAndProgramCursorsLoadByIdAndUnknownOnesDoNot)
{
    const auto anyInstance = reinterpret_cast<HINSTANCE>(0x400000);
    EXPECT_EQ(CursorFromHandle(LoadCursor(nullptr, IDC_SIZEALL)).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(CursorFromHandle(LoadCursor(anyInstance, IDC_ARROW)).shape(), Qt::ArrowCursor);
    const HCURSOR hand = LoadCursor(anyInstance, MAKEINTRESOURCE(213));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(CursorFromHandle(hand).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(213)), hand);
    EXPECT_EQ(CopyCursor(hand), hand);
    EXPECT_EQ(LoadCursor(anyInstance, MAKEINTRESOURCE(4321)), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "named"), nullptr);
    // No cursor at all for a null handle.
    EXPECT_EQ(CursorFromHandle(nullptr).shape(), Qt::BlankCursor);
}
