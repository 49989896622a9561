#pragma once
// The subwoofer page bound and shown, as a host that shows it would: a child
// of a host window beside the response graph, sending through a link
// session's transfers. Message boxes are answered with a chosen button and
// kept; the graph's drawing is logged.

#include <vector>

#include "controls/FStatic.h"
#include "editors/SWDlg.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/ModalRun.h"
#include "tests/editors/OutputPageHarness.h"

class SubwooferPageHarness {
public:
    SubwooferPageHarness(CLinkSession& link, CKTV_Data& data);
    ~SubwooferPageHarness();
    SubwooferPageHarness(const SubwooferPageHarness&) = delete;
    SubwooferPageHarness& operator=(const SubwooferPageHarness&) = delete;

    // Loads the page from the record in the current language and shows it.
    void Show();
    void AnswerBoxes(int button) { m_answer = button; }
    // A control's command notification, as edits and spins send it.
    void Command(int id);
    // A check box clicked: its check toggles, then it notifies.
    void Click(int id);
    // A list's choice made by the user.
    void Choose(int id, int item);
    bool GraphDrawn() const { return !m_graphLog.Records().empty(); }
    void ClearGraphLog() { m_graphLog.Clear(); }
    CString TextOf(int id) const;
    bool Enabled(int id) const { return page.GetDlgItem(id)->IsWindowEnabled(); }

    CSWDlg page;
    CFStatic graph;
    std::vector<SeenBox> boxes;

private:
    CWnd m_host;
    CDrawingLog m_graphLog;
    int m_answer = IDNO;
    ModalAnswerer m_previousAnswerer;
};
