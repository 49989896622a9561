// What the main view answers: its own controls, the graph's and the faders'
// notices, and every message the link posts to it.

#include "app/RT6600View.h"
#include "controls/xSkinButton.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/TabMessages.h"
#include "platform/ui/WndMessageMap.h"

// Each ON_COMMAND_RANGE line covers six consecutive ids and hands the id to its handler, which has
// to work out the column from it. Gain and line have two ranges each on one handler: 8632 and 8642
// both arrive in OnGainCommand, so that handler must cope with either base. No id or message
// appears twice, so the order of the entries decides nothing; keep it that way when adding one,
// because the first match wins. What is not listed goes on to CFormView. ON_MESSAGE handlers take
// WPARAM and LPARAM and return an LRESULT, as OnPositionDelays does, even for posted messages
// whose result is dropped.
BEGIN_MESSAGE_MAP(CRT6600View, CFormView)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_SETTINGCHANGE()
    ON_NOTIFY(TCN_SELCHANGE, 1368, OnTabSelChange)
    ON_COMMAND_RANGE(6052, 6057, OnMuteCommand)
    ON_COMMAND_RANGE(1944, 1949, OnPolarityCommand)
    ON_COMMAND_RANGE(8630, 8635, OnGainCommand)
    ON_COMMAND_RANGE(8640, 8645, OnGainCommand)
    ON_COMMAND_RANGE(2103, 2108, OnLineCommand)
    ON_COMMAND_RANGE(6063, 6068, OnLineCommand)
    ON_COMMAND_RANGE(6703, 6708, OnChannelCommand)
    ON_COMMAND_RANGE(8900, 8905, OnSpeakerCommand)
    ON_COMMAND(2225, OnMasterVolumeEdit)
    ON_COMMAND(2226, OnMasterVolumeEdit)
    ON_BN_CLICKED(8800, OnLanguageToggle)
    ON_BN_CLICKED(2296, OnHiddenButton)
    ON_BN_CLICKED(2297, OnHiddenButton)
    ON_BN_CLICKED(1413, OnConnect)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
    ON_MESSAGE(WM_GRAPH_CHANGED, OnGraphChanged)
    ON_MESSAGE(WM_SKINBUTTON_REPEAT, OnSkinButtonRepeat)
    ON_MESSAGE(WM_LINK_POSITION_DELAYS, OnPositionDelays)
    ON_MESSAGE(WM_LINK_DEVICE_MODE, OnModeChanged)
    ON_MESSAGE(WM_LINK_FIRMWARE_ID, OnFirmwareIdentity)
    ON_MESSAGE(WM_LINK_FAILED, OnLinkFailed)
    ON_MESSAGE(WM_LINK_FIRMWARE_REQUIRED, OnFirmwareRequired)
    ON_MESSAGE(WM_LINK_WIFI_TIMEOUT, OnWifiTimeout)
    ON_MESSAGE(WM_LINK_REOPEN_USB, OnReopenHid)
    ON_MESSAGE(WM_LINK_PRESET_RECEIVED, OnPresetReceived)
    ON_MESSAGE(WM_LINK_ALL_PRESETS_RECEIVED, OnAllPresetsReceived)
    ON_MESSAGE(WM_LINK_EFFECT_GROUP_RECEIVED, OnEffectReceived)
    ON_MESSAGE(WM_LINK_TRANSFER_DONE, OnTransferDone)
    ON_MESSAGE(WM_LINK_FIRMWARE_DONE, OnFirmwareDone)
    ON_MESSAGE(WM_LINK_CONNECT_STATE, OnConnectState)
    ON_MESSAGE(WM_LINK_CLOSED, OnLinkClosed)
    ON_MESSAGE(WM_LINK_TRANSFER_RANGE, OnTransferRange)
    ON_MESSAGE(WM_LINK_TRANSFER_PROGRESS, OnTransferProgress)
    ON_MESSAGE(WM_LINK_TRANSFER_BOX, OnTransferBox)
    ON_MESSAGE(WM_LINK_STATUS_TEXT, OnStatusText)
    ON_MESSAGE(WM_LINK_LEVELS, OnLevelLamps)
END_MESSAGE_MAP()
