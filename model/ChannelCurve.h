#pragma once
// A channel's response curve on the graph, in the graph control's pixels: one
// point per grid frequency, as integers and as floats for antialiased drawing.

#include "model/LookupTables.h"
#include "model/SmoothPoint.h"
#include "platform/core/Geometry.h"

class CKTVEQ;

class CChannelCurve {
public:
    // Places the points' columns for a plot and flattens their rows to the
    // middle; the equaliser set gets the plot too.
    void SetGraphRect(const CRect& plot, CKTVEQ& eq);
    // Takes the set's rows; the integer rows are moved down by shift pixels.
    void TakeRows(const CKTVEQ& eq, int shift = 0);
    // The row of 0 dB, top margin included.
    int ZeroRow() const;

    int GetHeight() const { return m_height; }
    int GetWidth() const { return m_width; }
    const CPoint* GetPoints() const { return m_points; }
    const SmoothPoint* GetSmoothPoints() const { return m_smooth; }

private:
    CPoint m_points[kGridPoints];
    SmoothPoint m_smooth[kGridPoints];
    int m_height = 0;
    int m_width = 0;
};
