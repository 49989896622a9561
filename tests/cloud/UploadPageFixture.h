#pragma once
// The cloud window, logged in, with the real upload page, against the test
// server; canned list replies and a page's controls at hand.

#include <string>

#include "cloud/UpDownDataDlg.h"
#include "tests/cloud/CloudWindowFixture.h"
#include "tests/support/TempFolder.h"

// {"code":0,"data":[...]} with the elements as JSON text.
CannedReply ListReply(const std::string& elements);

class UploadPageTest : public CloudWindowTest {
protected:
    UploadPageTest();

    // Queues the four list replies of an opening.
    void QueueLists(const std::string& brands, const std::string& motorcycles, const std::string& models,
                    const std::string& styles);
    // Brands Honda 1 and Yamaha 2, motorcycle CB500 7, model RT6600 3, styles Rock 4 and Pop 5.
    void QueueUsualLists();

    CString Text(int id) const;
    void SetText(int id, const char* text) const;
    void Click(int id) const;
    // Chooses the entry in the list button as a click in its list does, and
    // lets the page's posted messages run.
    void Choose(int id, int tag, int index) const;
    static void DeliverPosted();
    // A file in the test folder with those bytes; returns its path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;

    TempFolder m_folder;
    CString m_presetFileName = "/data/DataFile/*.jssh";
    CUpDownDataDlg m_page{m_presetFileName};
    CLoadingAndUpDownDlg m_window{m_firmwareFolder, &m_page};
};
