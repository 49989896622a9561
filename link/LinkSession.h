#pragma once
// The main view's link, without its windows: the USB worker, connecting with
// the identity check, failure, removal and disconnection, and the bulk
// transfers. The view's link methods call these one to one, on the
// user-interface thread; what the view must show reaches it as posted
// messages (LinkViewMessages.h) and message boxes (CoreMessageBox).

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "link/BulkTransfers.h"
#include "link/ClientSocket.h"
#include "link/HidLinkState.h"
#include "link/KTVCommand.h"
#include "link/LinkControl.h"
#include "link/LinkDrives.h"
#include "link/LinkTimings.h"
#include "link/SerialPort.h"
#include "link/UsbIoWorker.h"
#include "platform/io/DeviceNotification.h"

class CKTV_Data;

class CLinkSession : public ILinkControl {
public:
    explicit CLinkSession(const LinkTimings& timings = {});
    // Ends the worker first: it calls back into the session.
    ~CLinkSession() override;
    CLinkSession(const CLinkSession&) = delete;
    CLinkSession& operator=(const CLinkSession&) = delete;

    // The window that receives every message of the link (the main view).
    void SetOwner(HWND owner);
    HWND GetOwner() const { return m_owner; }
    // The document's record of the whole device.
    void SetData(CKTV_Data* data) { m_data = data; }
    CKTV_Data* GetData() const { return m_data; }
    // Queues the next firmware packets when the worker's queue runs empty
    // (set before the worker starts, as the report log).
    void SetFirmwareSource(std::function<void(CKTVCommand&)> queuePackets);
    // Sees every firmware report written (the communication monitor).
    void SetReportLog(std::function<void(const HidReport&)> log);
    // Called between the tries of a long search on the user-interface thread,
    // so that the windows stay painted.
    void SetBetweenTries(std::function<void()> hook) { m_betweenTries = std::move(hook); }

    CKTVCommand& GetCommand() { return m_command; }
    CClientSocket& GetSocket() { return m_socket; }
    CSerialPort& GetSerialPort() { return m_serialPort; }
    // The COM link is open (the firmware update dialog reads it).
    int IsComLinkActive() const { return m_comLinkActive; }
    CBulkTransfers& GetTransfers() { return m_transfers; }
    CUsbIoWorker& GetWorker() { return m_worker; }
    CLinkDrives& GetDrives() { return m_drives; }
    // The next pending change, or the status poll.
    std::unique_ptr<CSendData> NextPendingFrame() const { return m_sources.nextPendingFrame(); }
    const LinkTimings& GetTimings() const { return m_timings; }
    int IsConnected() const { return m_connected; }

    // The worker.
    void StartIoWorker();
    int ResumeIoWorker();
    int StopIoWorker(int pause) override;

    // Connection.
    void OnConnect();
    int ToggleConnection();
    void ConnectByMode();
    int OpenHidDevice();
    void CloseHid() override;
    int ReopenHid();
    void OnReopenHid();
    void Disconnect();
    void DisconnectFromMode(int mode);
    int ReconnectAfterUpgrade(int keepLink);
    void SendCommand(int item, int preset);

    // Identity, failure and removal.
    void OnFirmwareIdentity();
    void ShowWrongDevice();
    void OnLinkFailed();
    void ShowLinkFailure();
    void RegisterHidNotification();
    LRESULT OnDeviceChange(UINT event, const std::string& devicePath);
    void OnFirmwareRequired();
    void AbortFirmwareUpdate();

    // The WiFi and COM links.
    int ConnectWifi();
    void DisconnectWifi() override;
    int ReconnectWifi();
    void OnWifiTimeout();
    int OpenComLink();
    void CloseComLink() override;

private:
    // Tells the view something to show.
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The worker paused and the link of the current mode closed.
    void PauseAndClose();
    // What closing any link resets: the connection, the transfer, the
    // device's image, the pending marks and the view's link displays.
    void LinkClosed();
    bool IdentityMatches() const;
    // The plain USB failure, or the permission one when the last open was refused.
    void ShowUsbFailure();
    // The USB search of an update's start, retried while the device restarts.
    bool SearchForUpdate();

    const LinkTimings m_timings;
    CKTVCommand m_command;
    CUsbIoWorker m_worker;
    CClientSocket m_socket;
    CSerialPort m_serialPort;
    int m_comLinkActive = 0;
    CBulkTransfers m_transfers;
    CLinkDrives m_drives;
    CKTV_Data* m_data = nullptr;
    HWND m_owner = nullptr;
    // Read by the send thread's TCP waits too.
    std::atomic<int> m_connected{0};
    HidOpen m_lastHidOpen = HidOpen::NoDevice;
    IoWorkerSources m_sources;
    std::function<void()> m_betweenTries;
    std::unique_ptr<DeviceNotification> m_notification;
};
