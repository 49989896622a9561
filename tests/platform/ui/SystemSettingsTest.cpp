// The work area comes from the primary screen; a change of it reaches every
// window, children included.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "platform/ui/SystemSettings.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Keeps the flag of each setting change it receives, in order, so a test sees both whether and how
// often the window was told.
class SettingsWnd : public RecordingWnd {
public:
    std::vector<UINT> changes;

protected:
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR) { changes.push_back(uFlags); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SettingsWnd, RecordingWnd)
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

}  // namespace

TEST(SystemSettings, TheWorkAreaIsThePrimaryScreensFreeArea)
{
    RECT area{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    const QRect expected = QGuiApplication::primaryScreen()->availableGeometry();
    // RECT edges lie one past the last pixel while QRect edges lie on it: a screen from 0 that is
    // 800 wide has right 799 in Qt and 800 here.
    EXPECT_EQ(CRect(area), CRect(expected.left(), expected.top(), expected.right() + 1, expected.bottom() + 1));
    EXPECT_FALSE(SystemParametersInfo(SPI_SETWORKAREA, 0, &area, 0));
}

TEST(SystemSettings, AWorkAreaChangeReachesTopLevelWindowsAndTheirChildren)
{
    // Three levels deep, so that passing the change to direct children alone would miss the
    // innermost window.
    SettingsWnd frame;
    CreatePopup(frame);
    SettingsWnd view;
    CreateChild(view, frame, CRect(0, 0, 50, 50), 1);
    SettingsWnd inner;
    CreateChild(inner, view, CRect(0, 0, 10, 10), 2);
    BroadcastSettingChange(SPI_SETWORKAREA);
    // Exactly one entry each: a window reached twice would hold two.
    const std::vector<UINT> once = {SPI_SETWORKAREA};
    EXPECT_EQ(frame.changes, once);
    EXPECT_EQ(view.changes, once);
    EXPECT_EQ(inner.changes, once);
}
