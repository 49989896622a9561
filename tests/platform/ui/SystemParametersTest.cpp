/*
 * Checks that SPI_GETWORKAREA yields the primary screen's free area, and that another request or a
 * null pointer is refused.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/SystemParameters.h"

TEST(SystemParameters, TheWorkAreaIsTheScreensAreaForWindows)
{
    RECT area{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    const QRect expected = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(area.left, expected.left());
    EXPECT_EQ(area.top, expected.top());
    // QRect::right is the last column inside, RECT::right the one after it.
    EXPECT_EQ(area.right, expected.right() + 1);
    EXPECT_EQ(area.bottom, expected.bottom() + 1);
}

TEST(SystemParameters, OtherRequestsAreRefused)
{
    RECT area{1, 2, 3, 4};
    EXPECT_FALSE(SystemParametersInfo(SPI_SETWORKAREA, 0, &area, 0));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
    // A refused request leaves the rectangle as it was.
    EXPECT_EQ(area.right, 3);
}
