/*
 * Places the frequency curves of the records on a plot of 600 by 200 pixels and checks single
 * points of them. The expected columns carry a shift of 35 pixels and the rows one of 10, and each
 * dB takes 5 pixels. Filters and gains are then changed to see which curves move.
 */
#include <functional>

#include "model/ValueConversions.h"
#include "tests/model/RecordsFixture.h"

namespace {

class RecordCurveTest : public DeviceTest {
protected:
    const CRect plot{0, 0, 600, 200};  // 0 dB on row 100, then 10 pixels of top margin
};

// Index of the grid point at 1000 Hz. It depends on the spacing of the grid, and the column checks
// below would fail if that changed.
constexpr int k1kHz = 136;

struct CurveOwner {
    const char* what;
    std::function<CChannelRecord&(RecordCurveTest&)> record;
    // The music input starts at gain code 60, which is 20 above 40, so its curve lies 20 * 5 = 100
    // pixels higher, on row 10 instead of 110.
    int flatRow;  // the inputs' curves move with their gain (40: not at all)
};

}  // namespace

TEST_F(RecordCurveTest, EveryRecordPlacesItsPointsOnThePlot)
{
    const CurveOwner owners[] = {
        {"output", [](auto& t) -> CChannelRecord& { return t.Out(0); }, 110},
        {"effect", [](auto& t) -> CChannelRecord& { return t.Effect(); }, 110},
        {"microphone", [](auto& t) -> CChannelRecord& { return t.Mic(); }, 110},
        {"music", [](auto& t) -> CChannelRecord& { return t.Music(); }, 10},
    };
    for (const CurveOwner& owner : owners) {
        SCOPED_TRACE(owner.what);
        CChannelRecord& r = owner.record(*this);
        r.SetGraphRect(plot);
        // The pointers are fetched once and read again after RecalcCurve, which must therefore
        // update the points in place.
        const CPoint* points = r.GetCurvePoints();
        const SmoothPoint* smooth = r.GetSmoothPoints();
        EXPECT_EQ(points[kGridPoints - 1].x, 635);
        EXPECT_EQ(points[k1kHz].x, FreqToX(1000, 600) + 35);
        EXPECT_FLOAT_EQ(smooth[k1kHz].x, static_cast<float>(FreqToXExact(1000, 600) + 35));
        EXPECT_EQ(points[k1kHz].y, owner.flatRow);
        // The smooth points leave out the gain, so they lie on row 110 even for the music input.
        EXPECT_FLOAT_EQ(smooth[k1kHz].y, 110.0f);

        r.GetBand(1)->SetFreq(1000, 0);
        r.GetBand(1)->SetGainIndex(300);  // +10 dB
        r.RecalcCurve();
        EXPECT_EQ(points[k1kHz].y, owner.flatRow - 50);
    }
}

TEST_F(RecordCurveTest, TheOutputGainDoesNotMoveItsCurve)
{
    Out(0).SetGraphRect(plot);
    Out(0).SetGain(10);
    Out(0).RecalcCurve();
    EXPECT_EQ(Out(0).GetCurvePoints()[k1kHz].y, 110);
    EXPECT_EQ(Out(0).GetZeroLine(), 110);
}

TEST_F(RecordCurveTest, AnInputShowsOneFilterMovedByItsGain)
{
    Music().SetGraphRect(plot);
    Music().GetBand(1)->SetFreq(1000, 0);
    Music().GetBand(1)->SetGainIndex(300);
    Music().GetBand(2)->SetFreq(1000, 0);
    Music().GetBand(2)->SetGainIndex(300);
    Music().ShowFilterCurve(1);
    // Band 1 alone lifts the curve by 50 pixels to row -40. Had band 2 been added it would be -90.
    // The row is not cut off at the edge of the plot.
    EXPECT_EQ(Music().GetCurvePoints()[k1kHz].y, 10 - 50);
    EXPECT_EQ(Music().GetGainOffset(), 10);
}

TEST_F(RecordCurveTest, TheWholeDeviceHandsThePlotToEveryRecord)
{
    device->SetGraphRect(plot);
    // The first grid point lies at 19.7 Hz.
    for (int c = 0; c < kOutputCount; ++c) EXPECT_EQ(Out(c).GetCurvePoints()[0].x, FreqToX(19.7, 600) + 35) << c;
    EXPECT_EQ(Effect().GetCurvePoints()[k1kHz].y, 110);
    EXPECT_EQ(Mic().GetCurvePoints()[k1kHz].y, 110);
    EXPECT_EQ(Music().GetCurvePoints()[k1kHz].y, 10);
}
