#pragma once
// Helpers for the tests of the skinned buttons, statics and tabs: a parent
// that also records the buttons' notifications and paints a known
// background, controls bound to windows the way data exchange binds them,
// and comparisons of what a window shows with a skin bitmap.

#include <vector>

#include "platform/ui/DrawingLog.h"
#include "platform/ui/Wnd.h"
#include "tests/controls/ControlTestWindows.h"

// The colour the parent's background is painted in.
constexpr COLORREF kParentBackground = RGB(10, 120, 60);

class ButtonParent : public RecordingParent {
public:
    // The BN_CLICKED notifications from the control with this id.
    int Clicks(int id) const;
    // The received messages of one kind, in order.
    std::vector<PostedMessage> Received(UINT message) const;
    // Records commands and the repeat messages, then handles them as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

// Makes a window of the class as a template does, then binds the control
// object to it (which runs its PreSubclassWindow).
void Bind(CWnd& control, CWnd& parent, LPCTSTR className, LPCTSTR text, DWORD style, const CRect& rect, UINT id);

// Whether the window's top-left corner shows the whole bitmap, pixel for pixel.
bool ShowsBitmap(CWnd& window, UINT bitmapId);
// The same after painting what is invalid.
bool PaintsBitmap(CWnd& window, UINT bitmapId);
// What the window draws when it is painted whole now.
std::vector<DrawRecord> NextPaint(CWnd& window);
// How that paint draws this text (an empty record when it does not).
DrawRecord PaintedText(CWnd& window, const char* text);
// The size of a skin bitmap.
CSize BitmapSize(UINT bitmapId);
// The lParam of a mouse message at this point of the client area.
LPARAM At(int x, int y);
