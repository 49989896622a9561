#pragma once
// A band page bound and shown, as a host that shows it would: a child of a
// host window beside the response graph, sending through a link session's
// transfers. Message boxes are answered with a chosen button and kept; the
// graph's drawing is logged.

#include <vector>

#include "controls/FStatic.h"
#include "link/LinkSession.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/ComboBoxMessages.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/ModalRun.h"
#include "tests/editors/OutputPageHarness.h"

template <class Page>
class BandPageHarness {
public:
    BandPageHarness(CLinkSession& link, CKTV_Data& data)
    {
        m_previousAnswerer = SetModalAnswerer([this](const ModalRequest& request) {
            boxes.push_back({request.text, request.type});
            return ModalAnswer::Button(m_answer);
        });
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 1260, 760, nullptr, nullptr);
        graph.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 460, 710, 740), &m_host, 1000);
        graph.SetDataSource(&data);
        graph.StopNotifyTimer();
        SetWindowDrawingLog(graph.GetSafeHwnd(), &m_graphLog);
        page.SetReferences(&link.GetTransfers(), &data, &graph);
        page.Create(&m_host, CRect(0, 0, 1240, 450));
        PumpEvents();
    }

    ~BandPageHarness()
    {
        SetWindowDrawingLog(graph.GetSafeHwnd(), nullptr);
        graph.DestroyWindow();
        page.DestroyWindow();
        m_host.DestroyWindow();
        SetModalAnswerer(m_previousAnswerer);
    }

    BandPageHarness(const BandPageHarness&) = delete;
    BandPageHarness& operator=(const BandPageHarness&) = delete;

    // Loads the page from the record in the current language and shows it.
    void Show()
    {
        page.LoadChannel();
        page.SetLanguageTexts();
        page.ShowWindow(SW_SHOW);
        PumpEvents();
        m_graphLog.Clear();
    }

    void AnswerBoxes(int button) { m_answer = button; }

    // A control's command notification, as edits and spins send it.
    void Command(int id)
    {
        CWnd* control = page.GetDlgItem(id);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
        PumpEvents();
    }

    // A check box clicked: its check toggles, then it notifies.
    void Click(int id)
    {
        auto* box = static_cast<CButton*>(page.GetDlgItem(id));
        box->SetCheck(box->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
        PumpEvents();
    }

    // A list's choice made by the user.
    void Choose(int id, int item)
    {
        auto* list = static_cast<CComboBox*>(page.GetDlgItem(id));
        list->SetCurSel(item);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
        PumpEvents();
    }

    bool GraphDrawn() const { return !m_graphLog.Records().empty(); }
    void ClearGraphLog() { m_graphLog.Clear(); }

    CString TextOf(int id) const
    {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }

    bool Enabled(int id) const { return page.GetDlgItem(id)->IsWindowEnabled(); }
    bool Visible(int id) const { return page.GetDlgItem(id)->IsWindowVisible(); }

    Page page;
    CFStatic graph;
    std::vector<SeenBox> boxes;

private:
    CWnd m_host;
    CDrawingLog m_graphLog;
    int m_answer = IDNO;
    ModalAnswerer m_previousAnswerer;
};
