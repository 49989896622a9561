#pragma once
// Small windows for the window-layer tests: a window that records the
// messages its handlers see, and helpers to reach its widget.

#include <QCoreApplication>
#include <QWidget>

#include <vector>

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

struct SeenMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Records mouse, key, focus, timer and custom messages, each after (or
// without) the default processing as the test chooses.
class RecordingWnd : public CWnd {
public:
    std::vector<SeenMessage> seen;
    bool callDefault = true;
    BOOL setCursorResult = FALSE;

    std::vector<UINT> Messages() const;
    size_t Count(UINT message) const;
    void Clear() { seen.clear(); }

    // The notification codes of WM_COMMAND from the control with this id, in order.
    std::vector<WORD> CommandCodes(int id) const;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void Record(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnCustom(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

constexpr UINT WM_TEST_CUSTOM = WM_USER + 5;

QWidget* WidgetOf(const CWnd& window);
// The colour the window shows at a point of its client area.
QColor ShownAt(const CWnd& window, QPoint point);
// Lets queued events and posted messages run.
void ProcessEvents();
// A visible top-level pop-up window (no frame) at 100,100 of the given size.
void CreatePopup(CWnd& window, int width = 200, int height = 120, DWORD extraStyle = 0);
// A visible child window.
void CreateChild(CWnd& window, CWnd& parent, const CRect& rect, UINT id, DWORD extraStyle = 0);
