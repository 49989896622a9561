/*
 * Checks rectangle edges, intersection and union, and points unpacked from a message parameter.
 */
#include <gtest/gtest.h>

#include "platform/core/Geometry.h"

TEST(Geometry, RectanglesExcludeTheirRightAndBottomEdges)
{
    const CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 60)));
    CRect i;
    // The two only touch at x = 30, which r does not contain, so the intersection is null.
    EXPECT_FALSE(i.IntersectRect(r, CRect(30, 20, 40, 60)));
    EXPECT_TRUE(i.IsRectNull());
    EXPECT_TRUE(i.IntersectRect(r, CRect(25, 0, 40, 25)));
    EXPECT_EQ(i, CRect(25, 20, 30, 25));
    CRect u;
    // An empty rectangle must not count, or the union would stretch to the origin.
    u.UnionRect(CRect(), r);
    EXPECT_EQ(u, r);
}

TEST(Geometry, PackedMousePointsAreSigned)
{
    // The cast stores -5 as 0xFFFB; read back unsigned it would be 65531.
    const LPARAM packed = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(-5), 7));
    EXPECT_EQ(CPoint(packed), CPoint(-5, 7));
}
