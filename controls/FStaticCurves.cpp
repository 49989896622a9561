// The graph's antialiased drawing: the channels' curves and the banner shown
// when every filter of the current output is bypassed.

#include "controls/FStatic.h"

#include <vector>

#include "model/KTV_OutData.h"
#include "model/SessionFlags.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Gdiplus.h"

namespace {

constexpr float kCurvePenWidth = 2.0f;
constexpr float kBannerEmSize = 48.0f;
constexpr int kBannerHaloPens = 7;

}  // namespace

void CFStatic::DrawOutputCurve(CDC& dc, CKTV_OutData& output, bool current) const
{
    DrawSmoothCurve(dc, output, false, current && output.IsAllBypassed());
}

void CFStatic::DrawInputCurve(CDC& dc, const CChannelRecord& record) const
{
    DrawSmoothCurve(dc, record, true, false);
}

void CFStatic::DrawSmoothCurve(CDC& dc, const CChannelRecord& record, bool bezier, bool banner) const
{
    const int oldRop = dc.SetROP2(R2_COPYPEN);
    {
        Gdiplus::Graphics graphics(dc.GetSafeHdc());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetClip(Gdiplus::Rect{m_plot.left, m_plot.top, m_plot.Width(), m_plot.Height()});
        graphics.TranslateTransform(0, 0);
        ARGB color = 0;
        record.GetColorARGB(color);
        const Gdiplus::Pen pen(Gdiplus::Color(color), kCurvePenWidth);
        // The records keep their points in the control's pixels already.
        Gdiplus::PointF points[kGridPoints];
        const SmoothPoint* smooth = record.GetSmoothPoints();
        for (int i = 0; i < kGridPoints; ++i)
            points[i] = {smooth[i].x, smooth[i].y};
        if (bezier)
            graphics.DrawBeziers(&pen, points, kGridPoints);  // 80 cubic segments
        else
            graphics.DrawLines(&pen, points, kGridPoints);
        if (banner)
            DrawBypassText(graphics);
    }
    dc.SetROP2(oldRop);
}

namespace {

// In client coordinates, not moved by the plot's offset.
void AddBypassText(Gdiplus::GraphicsPath& path, const CRect& plot)
{
    const Gdiplus::FontFamily family("Arial");
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::RectF at{static_cast<Gdiplus::REAL>(plot.Width() / 2), static_cast<Gdiplus::REAL>(plot.Height() / 3),
                            0, 0};
    path.AddString(g_langChinese ? "直通" : "All Bypass", -1, &family, Gdiplus::FontStyleRegular, kBannerEmSize, at,
                   &format);
}

// Seven translucent outlines of growing width stack into a soft halo under the fill.
std::vector<Gdiplus::Pen> BypassHalos()
{
    std::vector<Gdiplus::Pen> halos;
    for (int width = 1; width <= kBannerHaloPens; ++width) {
        Gdiplus::Pen& halo = halos.emplace_back(Gdiplus::Color(32, 94, 104, 116), static_cast<Gdiplus::REAL>(width));
        halo.SetLineJoin(Gdiplus::LineJoinRound);
    }
    return halos;
}

const Gdiplus::SolidBrush kBypassFill(Gdiplus::Color(155, 155, 155));

}  // namespace

void CFStatic::DrawBypassText(Gdiplus::Graphics& graphics) const
{
    Gdiplus::GraphicsPath path;
    AddBypassText(path, m_plot);
    for (const Gdiplus::Pen& halo : BypassHalos())
        graphics.DrawPath(&halo, &path);
    graphics.FillPath(&kBypassFill, &path);
}

// The banner's outlines are slow to render: started on workers while the
// graph is off screen, they are ready when it is shown.
void CFStatic::PrepareBypassText(CChannelRecord& output) const
{
    if (!output.IsAllBypassed())
        return;
    Gdiplus::GraphicsPath path;
    AddBypassText(path, m_plot);
    Gdiplus::PrepareSmoothPath(path, BypassHalos(), kBypassFill);
}
