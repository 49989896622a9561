#pragma once
// A cloud window pointed at the test server, with a stand-in upload page that
// records what the window asks of it, and a run that answers message boxes
// (recording their texts) and file dialogs while the test drives the window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cloud/CloudUploadPage.h"
#include "cloud/LoadingAndUpDownDlg.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalRun.h"
#include "tests/support/CloudTestServer.h"
#include "tests/support/ShortHttpTimeouts.h"
#include "tests/support/TempSettings.h"

class RecordingUploadPage : public CloudUploadPage {
public:
    RecordingUploadPage();
    BOOL CreatePage(CWnd* container, CLoadingAndUpDownDlg* window) override;
    CDialog& Page() override { return m_page; }
    void FocusSoundName() override;
    void ClearLists() override { calls.push_back("clear"); }
    void QueryLists() override { calls.push_back("query"); }
    void FillLists() override { calls.push_back("fill"); }

    std::vector<std::string> calls;
    CLoadingAndUpDownDlg* window = nullptr;

private:
    CDialog m_page;
};

class CloudWindowTest : public testing::Test {
protected:
    CloudWindowTest();
    ~CloudWindowTest() override;

    // Runs the window modally; drive acts on it and returns the button that
    // ends the run, unless the window ended itself. Returns DoModal's result.
    INT_PTR Run(CLoadingAndUpDownDlg& window, const std::function<int(CLoadingAndUpDownDlg&)>& drive);

    CString UserText(CLoadingAndUpDownDlg& window) const;
    CString PasswordText(CLoadingAndUpDownDlg& window) const;
    void Type(CLoadingAndUpDownDlg& window, const char* user, const char* password) const;
    void ClickLogin(CLoadingAndUpDownDlg& window) const;

    TempSettings m_settings;
    ShortHttpTimeouts m_timeouts;
    CloudTestServer m_server;
    CString m_firmwareFolder = "/fw/DataFile/*.bin";
    RecordingUploadPage m_upload;
    std::vector<std::string> m_boxes;  // texts of the message boxes shown
    // Each file dialog takes the next path; with none left it is cancelled.
    std::vector<CString> m_fileAnswers;
    std::vector<ModalRequest> m_fileRequests;  // the file dialogs asked for
};
