#pragma once
// The firmware update dialog: the file to send, its progress bar and status
// line, Update and Quit. The mode radios and the port list stay hidden, so
// the update always goes over USB.
#include "controls/ButtonRadio.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "link/view/LinkDialog.h"
#include "link/view/PortList.h"
#include "platform/ui/ComboBox.h"

class CLinkSession;
class FirmwareUpdate;

class CUpgradeDlg : public CLinkDialog {
public:
    // firmwareFolder: the view's folder text where the file dialog starts.
    CUpgradeDlg(CLinkSession& session, FirmwareUpdate& update, CString& firmwareFolder, CWnd* parent = nullptr);
    ~CUpgradeDlg() override;

    // Where the hidden port list comes from (the machine's ports unless set).
    void SetPortLister(PortLister lister) { m_lister = std::move(lister); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnUpdate();
    afx_msg void OnBrowse();
    afx_msg void OnQuit();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    void SetLanguageTexts();
    void ShowFirmwarePath();
    // Pauses the worker and closes a link of another mode; returns whether to keep the link.
    int TakeLinkMode(bool workerActive);

    CLinkSession& m_session;
    FirmwareUpdate& m_update;
    CString& m_firmwareFolder;
    PortLister m_lister = MachinePortLister();

    CButtonRadio m_usbRadio;
    CButtonRadio m_wifiRadio;
    CButtonRadio m_comRadio;
    CGradientProgressCtrl m_progress;
    CTransparentStatic m_status;
    CTransparentStatic m_fileLabel;
    CTransparentStatic m_toolLabel;
    CSxGroupBox m_fileGroup;
    CSxGroupBox m_linkGroup;
    CComboBox m_portList;
    int m_mode = 0;  // the radio group: a LinkMode
    CString m_portName;
};
