// Colour requests: the dialog's own background, a control's brush from its
// parent, and the control's own answer first (reflection).

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/ui/Button.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "platform/ui/StockObjects.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

const DialogControl kPanelControls[] = {
    {ControlKind::Static, 1470, "", 10, 10, 60, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {ControlKind::Edit, 1010, "", 10, 30, 60, 12, WS_CHILD | WS_VISIBLE | WS_BORDER},
    {ControlKind::Button, 1471, "USB", 10, 45, 50, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
    {ControlKind::Button, 1472, "Mic", 60, 45, 50, 10, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX},
};
const DialogTemplate kPanel{9003, 0, 0, 120, 60, WS_CHILD | WS_VISIBLE, 0, "", "Arial", 8, kPanelControls};

// The dialog's background brush, and the null brush for its statics.
class PanelDlg : public CDialog {
public:
    PanelDlg() : CDialog(kPanel) {}
    // A member because OnCtlColor hands out its handle: the brush must still exist when the caller
    // paints with it after the return.
    CBrush background{RGB(227, 228, 238)};
    int staticRequests = 0;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // Called first, so that the settings made below for statics come after those of the base
        // class and win.
        const HBRUSH base = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        if (nCtlColor == CTLCOLOR_DLG)
            return background;
        // Radio buttons and check boxes ask with CTLCOLOR_STATIC too, so the null brush also
        // reaches the two buttons of the panel.
        if (nCtlColor == CTLCOLOR_STATIC) {
            ++staticRequests;
            pDC->SetBkMode(TRANSPARENT);
            // A null brush is a real answer that paints nothing, unlike a null handle, which means
            // that no brush was given.
            return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        }
        return base;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PanelDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// An edit that colours its own background while told to, as the numeric edit does.
class ColourEdit : public CEdit {
public:
    bool colourOn = false;
    CBrush brush{RGB(137, 172, 209)};

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT)
    {
        // No brush means no answer of the control's own, and the request then goes on to the
        // parent.
        if (!colourOn)
            return nullptr;
        pDC->SetBkColor(RGB(137, 172, 209));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColourEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

}  // namespace

TEST(ControlColors, TheDialogPaintsItsBrushAndANullBrushLetsItShowThroughAStatic)
{
    RecordingWnd frame;
    CreatePopup(frame, 300, 200);
    PanelDlg panel;
    ASSERT_TRUE(panel.CreateIndirect(&kPanel, &frame));
    ProcessEvents();
    // The controls start 10 dialog units in from the left and top, so (2, 2) shows bare dialog
    // background.
    EXPECT_EQ(ShownAt(panel, QPoint(2, 2)), QColor(227, 228, 238));
    CWnd* label = panel.GetDlgItem(1470);
    // Without text, the pixel read at (3, 3) can show nothing but the background.
    label->SetWindowText("");
    label->UpdateWindow();
    EXPECT_GT(panel.staticRequests, 0);
    EXPECT_EQ(ShownAt(*label, QPoint(3, 3)), QColor(227, 228, 238));
}

// Pixels of the mark's column (left of the text) that are neither the
// dialog's background nor see-through.
int MarkPixels(const CWnd& button, const QColor& background)
{
    const QImage image = WidgetOf(button)->grab().toImage();
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < std::min(image.width(), 14); ++x) {
            const QColor shown = image.pixelColor(x, y);
            // The condition adds 1 or 0. A fully transparent pixel does not count whatever colour
            // it carries, and neither does one in the exact background colour.
            marked += shown.alpha() > 0 && shown != background;
        }
    return marked;
}

TEST(ControlColors, AnUncheckedRadioOrCheckBoxKeepsItsMarkOnATransparentBackground)
{
    RecordingWnd frame;
    CreatePopup(frame, 300, 200);
    PanelDlg panel;
    ASSERT_TRUE(panel.CreateIndirect(&kPanel, &frame));
    ProcessEvents();
    for (int id : {1471, 1472}) {
        CWnd* button = panel.GetDlgItem(id);
        // An unchecked button has no tick or dot, so the pixels counted next belong to the empty
        // mark itself.
        ASSERT_EQ(button->SendMessage(BM_GETCHECK), BST_UNCHECKED);
        EXPECT_GT(MarkPixels(*button, QColor(227, 228, 238)), 20) << id;
    }
}

TEST(ControlColors, TheControlsOwnAnswerComesFirstAndNoBrushLeavesItToTheParent)
{
    RecordingWnd frame;
    CreatePopup(frame, 300, 200);
    PanelDlg panel;
    ASSERT_TRUE(panel.CreateIndirect(&kPanel, &frame));
    ColourEdit edit;
    // Takes over the edit that the dialog template created, so the panel stays its parent and is
    // the one asked when the edit gives no answer.
    ASSERT_TRUE(edit.SubclassWindow(panel.GetDlgItem(1010)->m_hWnd));
    edit.colourOn = true;
    // The colour is asked for while painting, so the palette shows the answer after a repaint and
    // not when the flag changes.
    WidgetOf(edit)->repaint();
    EXPECT_EQ(WidgetOf(edit)->palette().color(QPalette::Base), QColor(137, 172, 209));
    // The edit now answers with no brush and the panel returns its base brush for edits, so the
    // blue of the previous paint must not linger.
    edit.colourOn = false;
    WidgetOf(edit)->repaint();
    EXPECT_NE(WidgetOf(edit)->palette().color(QPalette::Base), QColor(137, 172, 209));
    // The window belongs to the panel, which outlives this object, so it is released before the
    // object goes out of scope.
    edit.UnsubclassWindow();
}
