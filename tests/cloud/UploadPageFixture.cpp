/*
 * Plays both sides of the upload page for the tests: it queues the server's answers and works the
 * page's controls through window messages. Replies have to be queued before the step that makes
 * the page ask for them. Messages are sent, not posted, so the page has handled a click by the
 * time the helper returns.
 */
#include "tests/cloud/UploadPageFixture.h"

#include <QCoreApplication>

#include <fstream>

#include "cloud/CloudLoginState.h"
#include "controls/ComBoxBtn.h"
#include "controls/DropWnd.h"
#include "platform/ui/ButtonMessages.h"

CannedReply ListReply(const std::string& elements)
{
    return CannedReply::Http(200, "{\"code\":0,\"data\":[" + elements + "]}\n");
}

UploadPageTest::UploadPageTest() { g_cloudLoggedIn = 1; }

// The queue order is the order in which the opening page asks, so swapping two lines would hand a
// list to the wrong button.
void UploadPageTest::QueueLists(const std::string& brands, const std::string& motorcycles, const std::string& models,
                                const std::string& styles)
{
    m_server.Queue(ListReply(brands));
    m_server.Queue(ListReply(motorcycles));
    m_server.Queue(ListReply(models));
    m_server.Queue(ListReply(styles));
}

void UploadPageTest::QueueUsualLists()
{
    QueueLists(R"({"brand_id":1,"brand_name":"Honda"},{"brand_id":2,"brand_name":"Yamaha"})",
               R"({"motorcycle_id":7,"motorcycle_name":"CB500"})", R"({"model_id":3,"model_type":"RT6600"})",
               R"({"style_id":4,"style_name":"Rock"},{"style_id":5,"style_name":"Pop"})");
}

CString UploadPageTest::Text(int id) const
{
    CString text;
    m_page.GetDlgItem(id)->GetWindowText(text);
    return text;
}

void UploadPageTest::SetText(int id, const char* text) const { m_page.GetDlgItem(id)->SetWindowText(text); }

void UploadPageTest::Click(int id) const
{
    // The control's handle travels along, as in a real button notification.
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_page.GetDlgItem(id)->m_hWnd));
}

void UploadPageTest::Choose(int id, int tag, int index) const
{
    auto* button = static_cast<CComBoxBtn*>(m_page.GetDlgItem(id));
    // The button already holds the new entry when the page handles the message.
    button->SetCurSel(index);
    m_page.SendMessage(WM_COMBOBTN_SELECT, static_cast<WPARAM>(tag), index);
    DeliverPosted();
}

void UploadPageTest::DeliverPosted()
{
    // Several rounds give a message posted by another message's handler its turn too.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

std::string UploadPageTest::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = std::string(m_folder.Path()) + "/" + name;
    // Binary mode keeps line ends and zero bytes unchanged; the temporary stream closes with this
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
