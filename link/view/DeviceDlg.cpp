#include "link/view/DeviceDlg.h"

#include <cstdlib>

#include "link/ReplyState.h"
#include "model/DeviceFrame.h"
#include "model/SessionFlags.h"
#include "platform/ui/WindowMessages.h"
#include "res/LinkDialogIds.h"

namespace {

// The id an entry of an id list shows.
int SelectedId(const CComboBox& list)
{
    const int selected = list.GetCurSel();
    if (selected < 0)
        return 0;
    CString text;
    list.GetLBText(selected, text);
    return std::atoi(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDeviceDlg, CLinkDialog)
    ON_CBN_SELCHANGE(IDC_DEVICE_NEW_ID, OnNewIdChanged)
    ON_CBN_SELCHANGE(IDC_DEVICE_CONNECT_ID, OnConnectIdChanged)
    ON_BN_CLICKED(IDC_DEVICE_CHANGE, OnActionChanged)
    ON_BN_CLICKED(IDC_DEVICE_CONNECT, OnActionChanged)
END_MESSAGE_MAP()

CDeviceDlg::CDeviceDlg(CWnd* parent) : CLinkDialog(IDD_DEVICE, parent) {}

void CDeviceDlg::DoDataExchange(CDataExchange* pDX)
{
    CLinkDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDC_DEVICE_NEW_ID, m_idList);
    DDX_Control(pDX, IDC_DEVICE_CONNECT_ID, m_connectList);
    DDX_Control(pDX, IDC_DEVICE_CHANGE, m_changeRadio);
    DDX_Control(pDX, IDC_DEVICE_CONNECT, m_connectRadio);
    DDX_Radio(pDX, IDC_DEVICE_CHANGE, m_action);
}

BOOL CDeviceDlg::OnInitDialog()
{
    CLinkDialog::OnInitDialog();
    FillIdList();
    FillConnectList();
    if (g_langChinese) {
        m_changeRadio.SetWindowText("改变当前设备ID");
        m_connectRadio.SetWindowText("连接设备");
        m_okButton.SetWindowText("确定");
        SetWindowText("设备");
    }
    return TRUE;
}

void CDeviceDlg::FillIdList()
{
    m_idList.ResetContent();
    for (int id = 1; id <= kDeviceIdCount; ++id)
        m_idList.AddString(CString::Formatted("%d", id));
    // Propose an id other than the device's own.
    m_newId = g_deviceId == 1 ? 2 : 1;
    m_idList.SetCurSel(m_newId - 1);
}

void CDeviceDlg::FillConnectList()
{
    m_connectList.ResetContent();
    for (const auto& scanned : g_deviceScanIds) {
        if (const WORD id = scanned.load())
            m_connectList.AddString(CString::Formatted("%d", id));
    }
    m_connectId = 0;
    if (m_connectList.GetCount() > 0) {
        m_connectList.SetCurSel(0);
        m_connectId = SelectedId(m_connectList);
    }
}

void CDeviceDlg::OnNewIdChanged()
{
    m_newId = SelectedId(m_idList);
}

void CDeviceDlg::OnConnectIdChanged()
{
    m_connectId = SelectedId(m_connectList);
}

void CDeviceDlg::OnActionChanged()
{
    UpdateData(TRUE);
}

BOOL CDeviceDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys go to the focused control as they are, never to the dialog's own
    // key handling, so that no key ends the dialog.
    if (pMsg->message == WM_KEYDOWN) {
        ParkEnterOrEscape(pMsg);
        return FALSE;
    }
    return CLinkDialog::PreTranslateMessage(pMsg);
}
