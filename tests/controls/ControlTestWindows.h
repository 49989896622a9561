#pragma once
// Windows and helpers for the control tests: a parent that records the
// messages its controls post, and pixel reads of a window's picture.

#include <ostream>
#include <vector>

#include "platform/ui/DrawingLog.h"
#include "platform/ui/Wnd.h"

struct PostedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const PostedMessage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PostedMessage& message);

// A top-level window that records the controls' messages it receives.
class RecordingParent : public CWnd {
public:
    std::vector<PostedMessage> received;

    // A visible pop-up of the given size.
    void Open(int width, int height);

protected:
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Lets queued events and posted messages run.
void ProcessEvents();
// Paints whatever is invalid now.
void PaintNow(CWnd& window);
// What one paint of the whole window draws.
CDrawingLog PaintLogged(CWnd& window);
// The colour of one pixel of what the window shows.
COLORREF PixelAt(CWnd& window, int x, int y);
// Every pixel of the window's client area, row by row.
std::vector<COLORREF> PictureOf(CWnd& window);
