/*
 * Builds the page and the graph inside a host window and feeds them messages and key events as a
 * running program would. The constructor hooks the message box answerer and the graph's drawing
 * log, and the destructor unhooks both. Select must run before a channel is edited, because it
 * sets the global page and channel and gives the page its references. Each input method ends by
 * pumping events, so that callers can check results at once.
 */
#include "tests/editors/OutputPageHarness.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "editors/EditorSelection.h"
#include "model/KTV_Data.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/WindowHost.h"
#include "res/WindowStyles.h"

void PumpEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

OutputPageHarness::OutputPageHarness(CLinkSession& link, CKTV_Data& data)
    : m_data(data), m_sends(link, [](int) { return 0; })
{
    // The answerer captures this object, which is why the previous one is kept and put back in the
    // destructor. m_answer is read on each request, so AnswerBoxes also works later on.
    m_previousAnswerer = SetModalAnswerer([this](const ModalRequest& request) {
        boxes.push_back({request.text, request.type});
        return ModalAnswer::Button(m_answer);
    });
    m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 1260, 560, nullptr, nullptr);
    page.CreatePage(&m_host, CRect(0, 0, 1225, 209));
    graph.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 220, 710, 520), &m_host, 1000);
    graph.SetDataSource(&data);
    graph.StopNotifyTimer();
    SetWindowDrawingLog(graph.GetSafeHwnd(), &m_graphLog);
    page.SetLanguageTexts();
    PumpEvents();
}

OutputPageHarness::~OutputPageHarness()
{
    // Detached by hand first: m_graphLog is declared after graph and so is destroyed before it.
    SetWindowDrawingLog(graph.GetSafeHwnd(), nullptr);
    graph.DestroyWindow();
    page.DestroyWindow();
    m_host.DestroyWindow();
    SetModalAnswerer(m_previousAnswerer);
}

void OutputPageHarness::Select(int channel)
{
    g_currentPage = kOutputPage;
    g_currentChannel = channel;
    graph.SelectOutput(channel);
    graph.SetMode(GRAPH_MODE_OUTPUT);
    page.SetReferences(&m_sends, &m_data, &graph);
    page.LoadChannel();
    page.ShowPage(SW_SHOW);
    PumpEvents();
    // Cleared after the pump, so that drawing caused by the selection does not count as drawing by
    // an edit.
    m_graphLog.Clear();
}

void OutputPageHarness::Notify(int id, int code)
{
    CWnd* control = page.GetDlgItem(id);
    // The low word carries the id and the high word the code, so Command(1351) arrives with code
    // 0.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
    PumpEvents();
}

void OutputPageHarness::PressKey(int qtKey) { PressKeyOn(page, qtKey); }

void PressKeyOn(CWnd& page, int qtKey)
{
    CWnd* focus = CWnd::GetFocus();
    // Looked up once, so the release goes to the same widget even when the press moves the focus.
    QWidget* widget = focus ? focus->Host()->Widget() : page.Host()->Widget();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    PumpEvents();
}

void OutputPageHarness::Type(CWnd& edit, const char* text)
{
    // Selects the whole text, so the first character replaces it. An empty string sends no
    // character and leaves the old text in place.
    edit.SendMessage(EM_SETSEL, 0, -1);
    for (const char* c = text; *c; ++c)
        edit.SendMessage(WM_CHAR, static_cast<WPARAM>(*c), 1);
    PumpEvents();
}

void OutputPageHarness::Commit(CWnd& edit, const char* text)
{
    edit.SetFocus();
    PumpEvents();
    Type(edit, text);
    page.SetFocus();
    PumpEvents();
}

bool OutputPageHarness::GraphHighlighted(int band) const
{
    // The highlighted band's area is the one polygon of a plot.
    bool drawn = false;
    for (const DrawRecord& record : m_graphLog.Records()) {
        if (record.kind != DrawKind::Polygon)
            continue;
        // With no band expected, a single polygon is enough to refuse.
        if (band < 0)
            return false;
        const CPoint* region = m_data.GetOutput(g_currentChannel)->GetBand(band)->GetRegion();
        drawn = drawn || std::equal(record.points.begin(), record.points.end(), region);
    }
    // For a negative band the log must hold something and no polygon; an empty log gives false.
    return band < 0 ? !m_graphLog.Records().empty() : drawn;
}

int OutputPageHarness::FocusId() const
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

CString OutputPageHarness::TextOf(int id) const
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}
