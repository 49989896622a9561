#pragma once
// The main view: the form that fills the child frame, owner of the main
// window's controls and of the link. Its link part (link/view/) calls the
// link session one to one and shows what the link posts.

#include <array>
#include <memory>

#include "app/StripColumn.h"
#include "controls/EnTabCtrl.h"
#include "controls/FStatic.h"
#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/MsgBox.h"
#include "controls/SLamp.h"
#include "editors/LinkGroupSends.h"
#include "editors/OutputDlg.h"
#include "editors/SLRCENDlg.h"
#include "editors/SWDlg.h"
#include "link/FirmwareUpdate.h"
#include "link/LinkSession.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CFormView.h"
#include "platform/ui/ComboBox.h"
#include "presets/PresetJson.h"

class CDisplayDlg;
class CLoadingAndUpDownDlg;
class CLockDataDlg;
class CRT6600Doc;
class CUpDownDataDlg;
class UsbFailureBox;

// The link's timings of the next view made (tests shorten them).
void SetViewLinkTimings(const LinkTimings& timings);

// Posted by the view to itself after its first paint.
constexpr UINT WM_VIEW_HIDDEN_PAGES = WM_APP + 1;

class CRT6600View : public CFormView {
    DECLARE_DYNCREATE(CRT6600View)
public:
    CRT6600View();
    ~CRT6600View() override;

    CRT6600Doc* GetDocument() const;
    void BindDocumentData();
    void OnInitialUpdate() override;
    void SetupControls();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The "DataFile" folder under the current directory, made when missing.
    void CreateDataFolder();

    // The channel strip (ViewStrip.cpp, ViewChannels.cpp).
    void ToggleMute(int k);
    void TogglePolarity(int k);
    void RefreshLinkedPolarity(int k);
    void ApplyGainSpin(int k);
    void ApplyGainSlider(int k);
    void RefreshLinkedGains(int k);
    void OnMasterVolumeEdit();
    void RefreshMasterVolume();
    void ToggleLine(int k);
    void OnChannelSelect(int k);
    void SelectOutputForMode(int k);
    void SelectOutputChannel(int k);
    void RefreshStrip();
    // The output page shows the current output again.
    void ReloadOutputPage();
    void ClearChannelLinks();
    int IsShownChannel(int ch) const;
    // Channel links: the link toggles and the link-group combos (ViewLinks.cpp).
    afx_msg void OnLinkFront();
    afx_msg void OnLinkRear();
    afx_msg void OnLinkSub();
    afx_msg void OnLinkAll();
    afx_msg void OnLinkGroupSelect(UINT id);
    void JoinLinkGroup(int group, int channel);
    void CopyOutputChannel(int from, int to);
    void RefreshStripColumn(int channel);
    void RefreshPageBand(int band);
    // The crossover controls from the current output (ViewCrossover.cpp).
    void RefreshCrossover();
    // The crossover edits beside the graph, each shared with the link group (ViewCrossoverEdits.cpp).
    afx_msg void OnHpfFamily();
    afx_msg void OnHpfSlope();
    afx_msg void OnHpfFreq();
    afx_msg void OnLpfFamily();
    afx_msg void OnLpfSlope();
    afx_msg void OnLpfFreq();
    void CopyHpfFamilyToLinks();
    void CopyHpfFreqToLinks();
    void CopyHpfSlopeToLinks();
    void CopyLpfFamilyToLinks();
    void CopyLpfFreqToLinks();
    void CopyLpfSlopeToLinks();
    // The equaliser reset, the input source and the mix switches (ViewInputs.cpp).
    afx_msg void OnResetEq();
    afx_msg void OnInput1();
    afx_msg void OnInput2();
    void ToggleMicMix(int channel);
    void ToggleMusicMix(int channel);
    int GetCurrentOutput() const { return m_currentOutput; }

    // Listening positions (ViewPositions.cpp).
    void SelectPosition(int p, int notify);
    // The table's selected position, kept within the table, shown with its
    // button and row without sending: after a report or a preset file.
    void ShowTablePosition();
    void ApplyPositionDelays(int p);
    void ShowPositionName(int p);

    // Buttons, language and layout mode (ViewButtons.cpp, ViewLanguage.cpp).
    void SetLanguageTexts();
    afx_msg void OnLanguageToggle();
    afx_msg void OnAbout();
    // Program: the program groups dialog; Report: the cloud window (ViewCommands.cpp).
    afx_msg void OnProgram();
    afx_msg void OnReport();
    // System: the system settings page as a window of its own, on the view's record.
    afx_msg void OnSystem();
    // The firmware update window on its own.
    void OpenUpgradeDlg();
    void PrepareCommand(int) {}
    void SendDeviceLock();
    void RefreshMode();
    void ApplyMode1Filters();
    void ApplyMode2Filters();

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
    FirmwareUpdate& Firmware() { return m_firmware; }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The controls, for the windows that work with the view and for tests.
    StripColumn& Column(int k) { return m_columns[static_cast<size_t>(k)]; }
    CXPButton& ConnectButton() { return m_connect; }
    CXPButton& CommandButton(int q) { return m_commands[static_cast<size_t>(q)]; }
    CXPButton& PositionButton(int p) { return m_positions[static_cast<size_t>(p)]; }
    CXPButton& PairLink(int pair) { return m_pairLinks[static_cast<size_t>(pair)]; }
    CXPButton& WholeCarLink() { return m_wholeCarLink; }
    CNumEdit& MasterEdit() { return m_masterEdit; }
    CNumSpin& MasterSpin() { return m_masterSpin; }
    CBitmapSlider& MasterFader() { return m_masterFader; }
    CFStatic& Graph() { return m_graph; }
    COutputDlg& OutputPage() { return m_outputPage; }
    CSWDlg& SubwooferPage() { return m_subwooferPage; }
    CSLRCENDlg& CompactPage() { return m_compactPage; }
    CFontStatic& PositionCaption() { return m_positionCaption; }
    const CString& FirmwareFolder() const { return m_firmwareFolder; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnCreateHiddenPages(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMuteCommand(UINT id);
    afx_msg void OnPolarityCommand(UINT id);
    afx_msg void OnGainCommand(UINT id);
    afx_msg void OnLineCommand(UINT id);
    afx_msg void OnChannelCommand(UINT id);
    afx_msg void OnSpeakerCommand(UINT id);
    afx_msg LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGraphChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPositionDelays(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnModeChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSkinButtonRepeat(WPARAM, LPARAM) { return 0; }
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnHiddenButton() {}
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
    void SetupStripColumn(int k);
    void LinkPair(int pair);
    void UnlinkPair(int pair);
    // After a copy onto the output: its strip column, and the crossover and
    // the output page when it is the one shown.
    void RefreshCopiedOutput(int channel);
    void SetupMasterVolume();
    void SetupCommandColumn();
    void SetupTabArea();
    void SetupFonts();
    void CreatePages();
    // The subwoofer and compact pages are never shown: they are made once the
    // window has first painted, so that they do not hold up its appearance.
    void CreateHiddenPages();
    // The value both gain handlers arrived at, on the output, its controls and its link group.
    void ApplyGain(int k, int v);
    // A crossover handle was dragged: its spin follows the filter.
    void FollowCrossoverDrag(CNumSpin& spin, const CFilter& filter);
    // One crossover value of the current output's high-pass (or low-pass):
    // set from a control, and copied as it stands to the crossover links.
    using FilterGetter = int (CFilter::*)() const;
    using FilterSetter = void (CFilter::*)(int, int);
    void ApplyCrossoverValue(bool highPass, FilterGetter get, FilterSetter set, int value);
    void CopyCrossoverValue(bool highPass, FilterGetter get, FilterSetter set);
    void ApplyCrossoverChoice(CComboBox& list, bool highPass, FilterGetter get, FilterSetter set);
    void ApplyCrossoverFreq(bool highPass, CNumSpin& spin, int freq);
    // The two input buttons as one switch: IN1 selected means source 1.
    void SelectInputSource(int source);
    void ToggleMixSwitch(CXPButton& button, int channel, void (CKTV_OutData::*setOff)(int));
    afx_msg void OnMicMixCommand(UINT id);
    afx_msg void OnMusicMixCommand(UINT id);
    void ApplyLanguageSkins(bool chinese);
    void RefillFamilyCombo(CComboBox& combo, bool chinese);
    void ReformatGainTexts();
    void RunUpgradeDlg();
    // The update's displays are gone with its window; no update stays selected.
    void ClearFirmwareReferences();
    void ShowModelNameCaption();

    // The link's part of the initial update.
    void StartLink();
    void CreateLinkWindows();

    std::unique_ptr<CLinkSession> m_link;
    // The update the worker takes its firmware packets from.
    FirmwareUpdate m_firmware;
    CKTV_Data* m_data = nullptr;
    int m_currentOutput = 0;
    CBitmap m_backgroundZh;  // 285
    CBitmap m_backgroundEn;  // 284
    CFont m_nameFont;
    CFont m_captionFont;
    CString m_currentFolder;
    CString m_firmwareFolder;
    // The cloud window and its upload page, kept for the whole run as the login they hold is.
    std::unique_ptr<CUpDownDataDlg> m_uploadPage;
    std::unique_ptr<CLoadingAndUpDownDlg> m_cloudDlg;
    CFStatic m_graph;
    CEnTabCtrl m_tab;
    // The sends the output page makes for a whole link group.
    std::unique_ptr<CLinkGroupSends> m_groupSends;
    COutputDlg m_outputPage;
    // Made hidden at the output page's place; no channel choice shows it.
    CSWDlg m_subwooferPage;
    // Hidden at the output page's place like the subwoofer page; nothing shows it.
    CSLRCENDlg m_compactPage;
    bool m_hiddenPagesAsked = false;
    CStatic m_nameCaption;
    CXPButton m_connect;
    std::array<StripColumn, 6> m_columns;
    CNumEdit m_masterEdit;
    CNumSpin m_masterSpin;
    CBitmapSlider m_masterFader;
    std::array<CXPButton, 5> m_commands;  // 8800..8804
    std::array<CXPButton, 4> m_positions; // 2066..2069
    CXPButton m_unitButton;
    CXPButton m_openModeFile;
    CXPButton m_saveModeFile;
    CFontStatic m_positionCaption;
    std::array<CXPButton, 3> m_pairLinks;  // 2247..2249
    CXPButton m_wholeCarLink;              // 2250
    CXPButton m_input1;
    CXPButton m_input2;
    CXPButton m_resetEq;
    CXPButton m_delayManager;
    CNumEdit m_hpfEdit;
    CNumSpin m_hpfSpin;
    CNumEdit m_lpfEdit;
    CNumSpin m_lpfSpin;
    CComboBox m_hpfFamily;
    CComboBox m_hpfSlope;
    CComboBox m_lpfFamily;
    CComboBox m_lpfSlope;
    CGradientProgressCtrl m_progress;
    std::array<CSLamp, 6> m_lamps;
    CFontStatic m_modelName;
    CMsgBox m_msgBox;
    std::unique_ptr<CDisplayDlg> m_transferBox;
    std::unique_ptr<CLockDataDlg> m_monitor;
    std::array<UINT, 2> m_connectBitmaps{8751, 8740};
    std::unique_ptr<UsbFailureBox> m_usbFailureBox;

    // Preset files (app/ViewPresetFiles.cpp). The commands give 1 when done,
    // 0 when cancelled or failed; the On... wrappers are what dialogs call.
public:
    // The initial names of the file dialogs: the DataFile folder of the folder the view started in.
    enum PresetFileName { NAME_SAVE_SINGLE, NAME_OPEN_SINGLE, NAME_SAVE_ALL, NAME_OPEN_ALL, NAME_SAVE_MODE, NAME_OPEN_MODE };
    void BuildFileFilters();
    const CString& InitialFileName(PresetFileName which) const { return m_fileNames[which]; }
    // At most the first 13 bytes (in the files' code page) in the name display.
    void ShowFileTitle(const CString& title);
    int SavePresetFile();
    int OnSavePresetFile() { return SavePresetFile(); }
    int OpenPresetFile();
    int OnOpenPresetFile() { return OpenPresetFile(); }
    // The all-presets file that the next read of all presets is saved into.
    int ChooseAllPresetsFile();
    int OnChooseAllPresetsFile() { return ChooseAllPresetsFile(); }
    int SaveAllPresetsFile();
    int OpenAllPresetsFile();
    int OnOpenAllPresetsFile() { return OpenAllPresetsFile(); }
    CPresetJson& PresetFiles() { return m_presetJson; }

private:
    CPresetJson m_presetJson;
    std::array<CString, 6> m_fileNames;

    // Delays (ViewDelays.cpp, ModeFiles.cpp).
public:
    // A delay in samples in the unit g_delayUnit; empty for an unknown unit.
    static CString FormatDelay(int samples);
    static CString FormatDelayMs(int samples);
    static CString FormatDelayInch(int samples);
    static CString FormatDelayCm(int samples);
    // The read-outs from the current listening position's row.
    void ShowPositionDelays();
    // The read-outs from the six outputs' delays.
    void ShowOutputDelays();
    void SetOutputDelay(int samples, int channel);
    void StepDelayUp(int channel);
    void StepDelayDown(int channel);
    // 1 when a mode file was read and applied, or written.
    int OpenModeFile();
    int SaveModeFile();
    void OnOpenModeFile() { OpenModeFile(); }
    void OnSaveModeFile() { SaveModeFile(); }
    CFontStatic& DelayReadout(int channel) { return Column(channel).delay; }

protected:
    afx_msg LRESULT OnRepeatButton(WPARAM wParam, LPARAM);
    afx_msg void OnPositionButton(UINT id);
    afx_msg void OnEditDelay();

private:
    void StepDelay(int channel, bool up);
    void ShowDelayText(int channel, int samples);
};

// The one main view, once its initial update has run.
extern CRT6600View* g_mainView;
