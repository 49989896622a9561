#pragma once
// The level lamp: a static that shows an output level as a bar of ten
// segments, nine green from the bottom and a yellow top one. It draws when
// its pattern changes or when the window is painted.

#include <array>

#include "platform/ui/CBitmap.h"
#include "platform/ui/Static.h"

constexpr int kLampSegments = 10;

class CSLamp : public CStatic {
public:
    CSLamp();

    // Takes the client rectangle; called once after the window exists.
    void InitLayout();
    // Sets the lit pattern from a level code: the low four bits count the
    // green segments (0 and 1: none), bit 16 lights the top one; codes 10..15,
    // above 25 and below 0 leave the pattern as it was.
    void SetLevel(int code);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Draws through a context of its own, so it also runs outside WM_PAINT.
    void DrawSegments();

    CRect m_segment;
    CRect m_client;
    CBitmap m_bitmap;
    CSize m_segmentSize;
    CPoint m_point;
    std::array<bool, kLampSegments> m_lit{};
    std::array<bool, kLampSegments> m_shown{};
    int m_changed = 1;
};
