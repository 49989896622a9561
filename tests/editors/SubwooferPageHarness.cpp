/*
 * Builds a host window, a response graph and the subwoofer page, and replaces the modal boxes with
 * an answerer that records each one and returns a preset button. Tests call Show first, then act
 * through Command, Click and Choose, which send the page the same WM_COMMAND messages a control
 * would and pump events before returning. The destructor undoes the global and window hooks that
 * point into this object.
 */
#include "tests/editors/SubwooferPageHarness.h"

#include "link/LinkSession.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/ComboBoxMessages.h"

SubwooferPageHarness::SubwooferPageHarness(CLinkSession& link, CKTV_Data& data)
{
    // The lambda reads m_answer when a box opens, so the answer can be changed between clicks. It
    // captures this, so the destructor has to put the previous answerer back.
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

SubwooferPageHarness::~SubwooferPageHarness()
{
    // The graph writes to a log that is a member here, so the log is detached before the window
    // goes.
    SetWindowDrawingLog(graph.GetSafeHwnd(), nullptr);
    graph.DestroyWindow();
    page.DestroyWindow();
    m_host.DestroyWindow();
    SetModalAnswerer(m_previousAnswerer);
}

void SubwooferPageHarness::Show()
{
    page.LoadChannel();
    page.SetLanguageTexts();
    page.ShowWindow(SW_SHOW);
    PumpEvents();
    // Drops what was drawn while showing the page, so that later checks see the drawing of the
    // tested action alone.
    m_graphLog.Clear();
}

void SubwooferPageHarness::Command(int id)
{
    CWnd* control = page.GetDlgItem(id);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
    PumpEvents();
}

void SubwooferPageHarness::Click(int id)
{
    auto* box = static_cast<CButton*>(page.GetDlgItem(id));
    // Sending BN_CLICKED does not change the box, so it is flipped first, as a real click on an
    // automatic check box would do.
    box->SetCheck(box->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    PumpEvents();
}

void SubwooferPageHarness::Choose(int id, int item)
{
    auto* list = static_cast<CComboBox*>(page.GetDlgItem(id));
    // SetCurSel sends no CBN_SELCHANGE of its own, so the notification is sent by hand afterwards.
    list->SetCurSel(item);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
    PumpEvents();
}

CString SubwooferPageHarness::TextOf(int id) const
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}
