/*
 * Builds and drives the graph for the editing and painting tests. SetUp resets the global view
 * flags, creates the device record and opens the parent, and Rebuild then creates the graph and
 * binds it to all three. The pointer helpers send mouse messages straight to the graph, so its
 * handlers have finished when they return. Notifications take a longer way: Tick makes the graph
 * post them and processes events until the parent has recorded them.
 */
#include "tests/controls/GraphFixture.h"

#include <algorithm>

#include "platform/ui/WindowDC.h"
#include "res/WindowStyles.h"

BEGIN_MESSAGE_MAP(GraphParent, RecordingParent)
    ON_MESSAGE(WM_GRAPH_CHANGED, OnGraphChanged)
END_MESSAGE_MAP()

LRESULT GraphParent::OnGraphChanged(WPARAM wParam, LPARAM lParam)
{
    received.push_back({WM_GRAPH_CHANGED, wParam, lParam});
    return 0;
}

namespace {

constexpr UINT kGraphId = 1000;
// The plot's margins inside the control: 35 left, 10 top, 10 right, 20 bottom.
constexpr int kExtraWidth = 45;
constexpr int kExtraHeight = 30;

// These flags are global and outlive a test, so they are reset both before and after each one.
void ResetViewState()
{
    g_deviceOnline = 0;
    g_deviceMode = 1;
    g_langChinese = 0;
    std::fill(std::begin(g_lineFlags), std::end(g_lineFlags), 0);
}

}  // namespace

void GraphTest::SetUp()
{
    ResetViewState();
    device = std::make_unique<CKTV_Data>();
    parent.received.clear();
    parent.Open(kPlotWidth + kExtraWidth + 20, kPlotHeight + kExtraHeight + 20);
    Rebuild(kPlotWidth, kPlotHeight);
}

void GraphTest::Rebuild(int plotWidth, int plotHeight)
{
    if (graph.GetSafeHwnd())
        graph.DestroyWindow();
    graph.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                 CRect(0, 0, plotWidth + kExtraWidth, plotHeight + kExtraHeight), &parent, kGraphId);
    // Attached before the setup calls, so their drawing is logged too; the log is cleared at the
    // end to start the test empty.
    SetWindowDrawingLog(graph.GetSafeHwnd(), &log);
    graph.SetNotifyWnd(&parent);
    graph.SetDataSource(device.get());
    // From here on a notification needs an explicit Tick, which keeps the counts independent of
    // the clock.
    graph.StopNotifyTimer();
    graph.SelectOutput(0);
    graph.SetMode(GRAPH_MODE_OUTPUT);
    ProcessEvents();
    log.Clear();
}

void GraphTest::TearDown()
{
    if (graph.GetSafeHwnd()) {
        // The log is detached while the window still exists, and the device is released after the
        // graph that refers to it.
        SetWindowDrawingLog(graph.GetSafeHwnd(), nullptr);
        graph.DestroyWindow();
    }
    parent.DestroyWindow();
    device.reset();
    ResetViewState();
}

void GraphTest::Move(CPoint point, bool buttonDown)
{
    graph.SendMessage(WM_MOUSEMOVE, buttonDown ? MK_LBUTTON : 0, PointToLParam(point.x, point.y));
}

void GraphTest::Press(CPoint point)
{
    graph.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(point.x, point.y));
}

void GraphTest::Release(CPoint point)
{
    graph.SendMessage(WM_LBUTTONUP, 0, PointToLParam(point.x, point.y));
}

void GraphTest::Drag(CPoint from, CPoint to)
{
    Move(from);
    Press(from);
    Move(to, true);
    Release(to);
}

void GraphTest::Tick()
{
    graph.SendMessage(WM_TIMER, TIMER_GRAPH_NOTIFY, 0);
    ProcessEvents();
}

std::vector<PostedMessage> GraphTest::Notifications() const
{
    return parent.received;
}

HCURSOR GraphTest::CursorShown()
{
    // The cursor is chosen in answer to this message, so it is sent first and the current cursor
    // read afterwards.
    graph.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(graph.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}
