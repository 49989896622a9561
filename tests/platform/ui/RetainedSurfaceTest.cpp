// Windows that paint themselves keep a retained picture: WM_PAINT draws the
// invalidated part, drawing outside WM_PAINT stays, and a child that does not
// erase starts from its parent's pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "tests/platform/ui/TestWindows.h"

namespace {

class PaintingWnd : public CWnd {
public:
    QColor color = Qt::blue;
    bool paintsAnything = true;
    int paints = 0;
    QRegion lastRegion;

protected:
    afx_msg void OnPaint()
    {
        ++paints;
        lastRegion = PaintRegion();
        if (!paintsAnything)
            return;
        QImage& surface = Surface();
        QPainter painter(&surface);
        painter.setClipRegion(PaintRegion());
        painter.fillRect(surface.rect(), color);
    }
    // Answers "erased" without erasing, as buffered controls do.
    afx_msg LRESULT OnEraseBackground(WPARAM, LPARAM) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBackground)
END_MESSAGE_MAP()

}  // namespace

TEST(RetainedSurface, PaintDrawsTheInvalidatedAreaAndTheWidgetShowsIt)
{
    PaintingWnd window;
    CreatePopup(window, 100, 60);
    EXPECT_EQ(ShownAt(window, QPoint(50, 30)), QColor(Qt::blue));
    const int paints = window.paints;
    window.color = Qt::red;
    CRect part(0, 0, 10, 10);
    window.InvalidateRect(&part, FALSE);
    window.UpdateWindow();
    EXPECT_EQ(window.paints, paints + 1);
    EXPECT_EQ(window.lastRegion, QRegion(0, 0, 10, 10));
    EXPECT_EQ(ShownAt(window, QPoint(5, 5)), QColor(Qt::red));
    EXPECT_EQ(ShownAt(window, QPoint(50, 30)), QColor(Qt::blue));
}

TEST(RetainedSurface, DrawingOutsidePaintStaysWithoutAnotherPaint)
{
    PaintingWnd window;
    CreatePopup(window, 100, 60);
    const int paints = window.paints;
    {
        QPainter painter(&window.Surface());
        painter.fillRect(QRect(20, 20, 5, 5), Qt::green);
    }
    window.PresentSurface(CRect(20, 20, 25, 25));
    ProcessEvents();
    EXPECT_EQ(ShownAt(window, QPoint(22, 22)), QColor(Qt::green));
    EXPECT_EQ(window.paints, paints);
    EXPECT_TRUE(window.PaintRegion().isEmpty());
}

TEST(RetainedSurface, AChildThatDoesNotEraseStartsFromItsParentsPixels)
{
    PaintingWnd parent;
    parent.color = Qt::yellow;
    CreatePopup(parent, 120, 80);
    PaintingWnd child;
    child.paintsAnything = false;
    CreateChild(child, parent, CRect(10, 10, 60, 40), 1);
    EXPECT_EQ(ShownAt(child, QPoint(20, 15)), QColor(Qt::yellow));

    // The parent repaints beneath the child: the child repaints as well, and
    // starts again from the parent's new pixels.
    parent.color = Qt::darkGreen;
    const int childPaints = child.paints;
    parent.Invalidate(TRUE);
    parent.UpdateWindow();
    ProcessEvents();
    EXPECT_GT(child.paints, childPaints);
    EXPECT_EQ(ShownAt(child, QPoint(20, 15)), QColor(Qt::darkGreen));

    // Invalidating the child alone keeps its own old pixels.
    parent.color = Qt::black;
    child.Invalidate(TRUE);
    child.UpdateWindow();
    EXPECT_EQ(ShownAt(child, QPoint(20, 15)), QColor(Qt::darkGreen));
}

TEST(RetainedSurface, AParentThatClipsItsChildrenDoesNotRepaintThem)
{
    PaintingWnd parent;
    CreatePopup(parent, 120, 80, WS_CLIPCHILDREN);
    PaintingWnd child;
    CreateChild(child, parent, CRect(10, 10, 60, 40), 1);
    const int childPaints = child.paints;
    parent.Invalidate(TRUE);
    parent.UpdateWindow();
    ProcessEvents();
    EXPECT_EQ(child.paints, childPaints);
}
