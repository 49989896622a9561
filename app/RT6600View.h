#pragma once
// The main view: the form that fills the child frame, owner of the main
// window's controls and of the link. Its link part (link/view/) calls the
// link session one to one and shows what the link posts.

#include <array>
#include <memory>

#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/MsgBox.h"
#include "controls/SLamp.h"
#include "controls/XPButton.h"
#include "link/FirmwareUpdate.h"
#include "link/LinkSession.h"
#include "platform/ui/CFormView.h"

class CDisplayDlg;
class CLockDataDlg;
class CRT6600Doc;
class UsbFailureBox;

// The link's timings of the next view made (tests shorten them).
void SetViewLinkTimings(const LinkTimings& timings);

class CRT6600View : public CFormView {
    DECLARE_DYNCREATE(CRT6600View)
public:
    CRT6600View();
    ~CRT6600View() override;

    CRT6600Doc* GetDocument() const;
    void BindDocumentData();
    void OnInitialUpdate() override;
    void SetupControls();

    // The link part (link/view/).
    CLinkSession& Link() { return *m_link; }
    int IsConnected() const { return m_link->IsConnected(); }
    void StartIoWorker();
    int ResumeIoWorker() { return m_link->ResumeIoWorker(); }
    int StopIoWorker(int pause) { return m_link->StopIoWorker(pause); }
    afx_msg void OnConnect();
    int ToggleConnection() { return m_link->ToggleConnection(); }
    void ConnectByMode() { m_link->ConnectByMode(); }
    int OpenHidDevice() { return m_link->OpenHidDevice(); }
    void CloseHid() { m_link->CloseHid(); }
    int ReopenHid() { return m_link->ReopenHid(); }
    void Disconnect() { m_link->Disconnect(); }
    void DisconnectFromMode(int mode) { m_link->DisconnectFromMode(mode); }
    int ReconnectAfterUpgrade(int keepLink) { return m_link->ReconnectAfterUpgrade(keepLink); }
    void SendCommand(int item, int preset) { m_link->SendCommand(item, preset); }
    void ShowWrongDevice() { m_link->ShowWrongDevice(); }
    void ShowLinkFailure() { m_link->ShowLinkFailure(); }
    void RegisterHidNotification() { m_link->RegisterHidNotification(); }
    void AbortFirmwareUpdate() { m_link->AbortFirmwareUpdate(); }
    int ConnectWifi() { return m_link->ConnectWifi(); }
    void DisconnectWifi() { m_link->DisconnectWifi(); }
    int ReconnectWifi() { return m_link->ReconnectWifi(); }
    void ReadSystemBlocks(int full) { m_link->GetTransfers().ReadSystemBlocks(full); }
    void ReadPreset(int p);
    int ReadAllPresets();
    void SendAllPresets() { m_link->GetTransfers().SendAllPresets(); }
    void SendProgram(int p, int fromFile);
    void SaveToDevicePreset(int p, int pack) { m_link->GetTransfers().SaveToDevicePreset(p, pack); }
    // The Connect button's images by language and state.
    void SetConnectButton(int connected);
    void ShowDeviceName();

    // The images the Connect button shows now (normal, other).
    std::array<UINT, 2> ConnectBitmaps() const { return m_connectBitmaps; }
    CDisplayDlg* TransferBox() const { return m_transferBox.get(); }
    CLockDataDlg* Monitor() const { return m_monitor.get(); }
    CSLamp& Lamp(int k) { return m_lamps[static_cast<size_t>(k)]; }
    CGradientProgressCtrl& ProgressBar() { return m_progress; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnFirmwareIdentity(WPARAM, LPARAM);
    afx_msg LRESULT OnLinkFailed(WPARAM, LPARAM);
    afx_msg LRESULT OnFirmwareRequired(WPARAM, LPARAM);
    afx_msg LRESULT OnWifiTimeout(WPARAM, LPARAM);
    afx_msg LRESULT OnReopenHid(WPARAM, LPARAM);
    afx_msg LRESULT OnPresetReceived(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnAllPresetsReceived(WPARAM, LPARAM);
    afx_msg LRESULT OnEffectReceived(WPARAM, LPARAM);
    afx_msg LRESULT OnTransferDone(WPARAM, LPARAM);
    afx_msg LRESULT OnFirmwareDone(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnConnectState(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnLinkClosed(WPARAM, LPARAM);
    afx_msg LRESULT OnTransferRange(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnTransferProgress(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnTransferBox(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnStatusText(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnLevelLamps(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The link's part of the initial update.
    void StartLink();
    void CreateLinkWindows();

    std::unique_ptr<CLinkSession> m_link;
    // The update the worker takes its firmware packets from.
    FirmwareUpdate m_firmware;
    CKTV_Data* m_data = nullptr;
    CGradientProgressCtrl m_progress;
    std::array<CSLamp, 6> m_lamps;
    CFontStatic m_modelName;
    CMsgBox m_msgBox;
    std::unique_ptr<CDisplayDlg> m_transferBox;
    std::unique_ptr<CLockDataDlg> m_monitor;
    std::array<UINT, 2> m_connectBitmaps{8751, 8740};
    std::unique_ptr<UsbFailureBox> m_usbFailureBox;

    // Delays and listening positions (ViewDelays.cpp, ModeFiles.cpp).
public:
    // A delay in samples in the unit g_delayUnit; empty for an unknown unit.
    static CString FormatDelay(int samples);
    static CString FormatDelayMs(int samples);
    static CString FormatDelayInch(int samples);
    static CString FormatDelayCm(int samples);
    void DelayDataExchange(CDataExchange* pDX);
    void SetupDelayControls();
    // The delay controls' texts and looks in the current language.
    void SetDelayLanguageTexts();
    // The read-outs from the current listening position's row.
    void ShowPositionDelays();
    // The read-outs from the six outputs' delays.
    void ShowOutputDelays();
    void SetOutputDelay(int samples, int channel);
    void StepDelayUp(int channel);
    void StepDelayDown(int channel);
    void SelectPosition(int position, int notify);
    void ApplyPositionDelays(int position);
    void ShowPositionName(int position);
    // 1 when a mode file was read and applied, or written.
    int OpenModeFile();
    int SaveModeFile();
    void OnOpenModeFile() { OpenModeFile(); }
    void OnSaveModeFile() { SaveModeFile(); }
    CFontStatic& DelayReadout(int channel) { return m_delayReadouts[static_cast<size_t>(channel)]; }
    CXPButton& DelayStepButton(int channel, bool up);
    CXPButton& PositionButton(int position) { return m_positionButtons[static_cast<size_t>(position)]; }
    CFontStatic& PositionCaption() { return m_positionCaption; }

protected:
    afx_msg LRESULT OnRepeatButton(WPARAM wParam, LPARAM);
    afx_msg void OnPositionButton(UINT id);
    afx_msg void OnEditDelay();
    afx_msg LRESULT OnPositionDelays(WPARAM wParam, LPARAM lParam);

private:
    void StepDelay(int channel, bool up);
    void ShowDelayText(int channel, int samples);

    std::array<CFontStatic, 6> m_delayReadouts;
    std::array<CXPButton, 6> m_delayUpButtons;
    std::array<CXPButton, 6> m_delayDownButtons;
    std::array<CXPButton, 4> m_positionButtons;
    CXPButton m_delayUnitButton;
    CXPButton m_openModeButton;
    CXPButton m_saveModeButton;
    CXPButton m_delayManagerButton;
    CFontStatic m_positionCaption;
};

// The one main view, once its initial update has run.
extern CRT6600View* g_mainView;
