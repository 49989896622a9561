/*
 * Lets the user choose the link mode and, for COM, a port. The dialog starts from g_linkMode, each
 * radio click copies the choice into m_mode and switches the port list on or off, and OK writes
 * the mode back. Cancelling leaves the global mode as it was.
 */
#include "link/view/ConnectDlg.h"

#include "link/LinkModeKept.h"
#include "model/SessionFlags.h"
#include "res/LinkDialogIds.h"

BEGIN_MESSAGE_MAP(CConnectDlg, CLinkDialog)
    ON_BN_CLICKED(IDC_CONNECT_USB, OnNetworkMode)
    ON_BN_CLICKED(IDC_CONNECT_WIFI, OnNetworkMode)
    ON_BN_CLICKED(IDC_CONNECT_COM, OnComMode)
    ON_CBN_SELCHANGE(IDC_CONNECT_PORTS, OnPortChanged)
END_MESSAGE_MAP()

CConnectDlg::CConnectDlg(CWnd* parent) : CLinkDialog(IDD_CONNECT, parent) {}

void CConnectDlg::DoDataExchange(CDataExchange* pDX)
{
    CLinkDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONNECT_PORTS, m_portList);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_CONNECT_USB, m_usbRadio);
    DDX_Control(pDX, IDC_CONNECT_WIFI, m_wifiRadio);
    DDX_Control(pDX, IDC_CONNECT_COM, m_comRadio);
    // The checked button's place in its group becomes m_mode, so the radios must stand in the
    // order of the LinkMode values.
    DDX_Radio(pDX, IDC_CONNECT_USB, m_mode);
}

BOOL CConnectDlg::OnInitDialog()
{
    CLinkDialog::OnInitDialog();
    for (CButtonRadio* radio : {&m_usbRadio, &m_wifiRadio, &m_comRadio})
        radio->SetTextColor(RGB(0, 0, 0));
    if (g_langChinese) {
        m_usbRadio.SetWindowText("使用USB连接到设备");
        m_wifiRadio.SetWindowText("使用WIFI无线连接到设备");
        m_comRadio.SetWindowText("使用COM连接到设备");
        m_okButton.SetWindowText("联机");
        SetWindowText("联机");
    }
    m_mode = g_linkMode;
    m_portList.EnableWindow(m_mode == LINK_COM);
    FillPortList(m_portList, m_portName, m_lister);
    // Moves m_mode to the radios, so it must follow the assignment above.
    UpdateData(FALSE);
    return TRUE;
}

void CConnectDlg::TakeMode(BOOL portListEnabled)
{
    UpdateData(TRUE);
    m_portList.EnableWindow(portListEnabled);
}

void CConnectDlg::OnNetworkMode()
{
    TakeMode(FALSE);
}

void CConnectDlg::OnComMode()
{
    TakeMode(TRUE);
}

void CConnectDlg::OnPortChanged()
{
    const int selected = m_portList.GetCurSel();
    // With nothing selected the index is negative and the earlier port name stays.
    if (selected >= 0)
        m_portList.GetLBText(selected, m_portName);
}

void CConnectDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Compared before g_linkMode is overwritten; afterwards the two would always be equal.
    g_linkModeKept = m_mode == g_linkMode ? 1 : 0;
    g_linkMode = static_cast<LinkMode>(m_mode);
    EndDialog(IDOK);
}
