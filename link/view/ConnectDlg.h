#pragma once
// The choice of how the device is reached: USB, WiFi or a COM port. After
// IDOK g_linkMode holds the choice and g_linkModeKept says whether it is
// the mode in use; the port is left to the caller (RunConnectDlg).
#include "controls/ButtonRadio.h"
#include "link/view/LinkDialog.h"
#include "link/view/PortList.h"
#include "model/LinkState.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

class CConnectDlg : public CLinkDialog {
public:
    explicit CConnectDlg(CWnd* parent = nullptr);

    // The chosen port as listed ("ttyUSB0"), or "NULL" when there is none.
    CString GetPortName() const { return m_portName; }
    // Where the port list comes from (the machine's ports unless set).
    void SetPortLister(PortLister lister) { m_lister = std::move(lister); }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnNetworkMode();
    afx_msg void OnComMode();
    afx_msg void OnPortChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The members from the radios, and the port list usable only for COM.
    void TakeMode(BOOL portListEnabled);

    CComboBox m_portList;
    CButton m_okButton;
    CButtonRadio m_usbRadio;
    CButtonRadio m_wifiRadio;
    CButtonRadio m_comRadio;
    int m_mode = LINK_USB;  // the radio group: LINK_USB, LINK_WIFI or LINK_COM
    CString m_portName;
    PortLister m_lister = MachinePortLister();
};
