#include "tests/editors/EffectPageHarness.h"

#include "link/LinkSession.h"
#include "platform/ui/ButtonMessages.h"

EffectPageHarness::EffectPageHarness(CLinkSession& link, CKTV_Data& data)
{
    m_previousAnswerer = SetModalAnswerer([this](const ModalRequest& request) {
        boxes.push_back({request.text, request.type});
        return ModalAnswer::Button(m_answer);
    });
    m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 1260, 700, nullptr, nullptr);
    graph.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 360, 710, 660), &m_host, 1000);
    graph.SetDataSource(&data);
    graph.StopNotifyTimer();
    SetWindowDrawingLog(graph.GetSafeHwnd(), &m_graphLog);
    page.SetReferences(&link.GetTransfers(), &data, &graph);
    page.Create(&m_host, CRect(0, 0, 1225, 340));
    PumpEvents();
}

EffectPageHarness::~EffectPageHarness()
{
    SetWindowDrawingLog(graph.GetSafeHwnd(), nullptr);
    graph.DestroyWindow();
    page.DestroyWindow();
    m_host.DestroyWindow();
    SetModalAnswerer(m_previousAnswerer);
}

void EffectPageHarness::Show()
{
    page.LoadData();
    page.SetLanguageTexts();
    page.ShowPage(SW_SHOW);
    PumpEvents();
    m_graphLog.Clear();
}

void EffectPageHarness::Command(int id)
{
    CWnd* control = page.GetDlgItem(id);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
    PumpEvents();
}

void EffectPageHarness::Click(int id)
{
    auto* box = static_cast<CButton*>(page.GetDlgItem(id));
    box->SetCheck(box->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    PumpEvents();
}

CString EffectPageHarness::TextOf(int id) const
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}
