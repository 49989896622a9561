#pragma once
// The effect page as a host holds it: a child of a host window beside the
// response graph, sending through a link session's transfers. Message boxes
// are answered with a chosen button and kept; the graph's drawing is logged.

#include <vector>

#include "controls/FStatic.h"
#include "editors/EffectDlg.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/ModalRun.h"
#include "tests/editors/OutputPageHarness.h"

class EffectPageHarness {
public:
    EffectPageHarness(CLinkSession& link, CKTV_Data& data);
    ~EffectPageHarness();
    EffectPageHarness(const EffectPageHarness&) = delete;
    EffectPageHarness& operator=(const EffectPageHarness&) = delete;

    // Loads the page from the record and shows it.
    void Show();
    void AnswerBoxes(int button) { m_answer = button; }
    // A control's command notification to the page, as edits and spins send it.
    void Command(int id);
    // A check box clicked: its check toggles, then it notifies.
    void Click(int id);
    // Whether the graph was drawn since the last ClearGraphLog.
    bool GraphDrawn() const { return !m_graphLog.Records().empty(); }
    void ClearGraphLog() { m_graphLog.Clear(); }
    CString TextOf(int id) const;

    CEffectDlg page;
    CFStatic graph;
    std::vector<SeenBox> boxes;

private:
    CWnd m_host;
    CDrawingLog m_graphLog;
    int m_answer = IDCANCEL;
    ModalAnswerer m_previousAnswerer;
};
