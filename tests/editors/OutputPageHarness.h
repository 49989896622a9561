#pragma once
// The output page as the main view holds it: a child of a host window beside
// the response graph (control 1000), with the link group sends over a link
// session, showing the current output. Message boxes are answered with a
// chosen button and kept; the graph's drawing is logged.

#include <memory>
#include <vector>

#include "controls/FStatic.h"
#include "editors/LinkGroupSends.h"
#include "editors/OutputDlg.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/ModalRun.h"

class CKTV_Data;
class CLinkSession;

struct SeenBox {
    CString text;
    UINT type;
};

class OutputPageHarness {
public:
    OutputPageHarness(CLinkSession& link, CKTV_Data& data);
    ~OutputPageHarness();
    OutputPageHarness(const OutputPageHarness&) = delete;
    OutputPageHarness& operator=(const OutputPageHarness&) = delete;

    // The host's channel selection: references, load, show.
    void Select(int channel);
    // Every box from now on is answered with this button.
    void AnswerBoxes(int button) { m_answer = button; }
    // A control's command notification to the page, as edits and spins send it.
    void Command(int id) { Notify(id, 0); }
    // A control's notification with its code (a list's CBN_SELCHANGE, ...).
    void Notify(int id, int code);
    // Replaces the edit's text as typing would.
    static void Type(CWnd& edit, const char* text);
    // Types into the edit while it has the focus, then moves the focus to the
    // page, so that the edit commits the text.
    void Commit(CWnd& edit, const char* text);
    // Keys as the keyboard delivers them to the focused window.
    void PressKey(int qtKey);
    // Whether the graph was drawn with this band highlighted since the last
    // ClearGraphLog (-1: with none).
    bool GraphHighlighted(int band) const;
    void ClearGraphLog() { m_graphLog.Clear(); }
    bool GraphDrawn() const { return !m_graphLog.Records().empty(); }
    int FocusId() const;
    CString TextOf(int id) const;

    COutputDlg page;
    CFStatic graph;
    std::vector<SeenBox> boxes;

private:
    CKTV_Data& m_data;
    CWnd m_host;
    CLinkGroupSends m_sends;
    CDrawingLog m_graphLog;
    int m_answer = IDCANCEL;
    ModalAnswerer m_previousAnswerer;
};

// Lets queued events and posted messages run.
void PumpEvents();
// A key as the keyboard delivers it to the focused window (to `page` while
// nothing has the focus).
void PressKeyOn(CWnd& page, int qtKey);
