#pragma once
// A response graph on a window with a 600 by 200 pixel plot, bound to a
// whole-device record of six outputs and showing output 0, with a parent that
// records the graph's notifications and a log of what the graph draws. The
// notification timer is stopped so that each test ticks it itself.

#include <gtest/gtest.h>

#include <memory>

#include "controls/FStatic.h"
#include "controls/GraphViewFlags.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/DrawingLog.h"
#include "tests/controls/ControlTestWindows.h"

// A recording parent that also keeps the graph's change notifications.
class GraphParent : public RecordingParent {
protected:
    afx_msg LRESULT OnGraphChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class GraphTest : public ::testing::Test {
public:
    static constexpr int kPlotWidth = 600;
    static constexpr int kPlotHeight = 200;

    void SetUp() override;
    void TearDown() override;
    // A fresh start within a test (for tables of cases).
    void Reset()
    {
        TearDown();
        SetUp();
    }

    // A graph of another plot size on the same parent and record.
    void Rebuild(int plotWidth, int plotHeight);

    CKTV_OutData& Out(int c) { return *device->GetOutput(c); }
    CFilter& Band(int index, int output = 0) { return *Out(output).GetBand(index); }
    static CPoint Centre(const CFilter& filter, CFilter::Handle handle = CFilter::HANDLE_MAIN)
    {
        return filter.GetHandleRect(handle).CenterPoint();
    }

    void Move(CPoint point, bool buttonDown = false);
    void Press(CPoint point);
    void Release(CPoint point);
    // Grabs a handle, moves the pointer to `to` with the button held, and lets go.
    void Drag(CPoint from, CPoint to);
    // One tick of the notification timer, and the posted messages delivered.
    void Tick();
    // The graph's notifications so far.
    std::vector<PostedMessage> Notifications() const;
    HCURSOR CursorShown();

    std::unique_ptr<CKTV_Data> device;
    GraphParent parent;
    CFStatic graph;
    CDrawingLog log;
};
