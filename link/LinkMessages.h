#pragma once
// The messages by which the link tells the main view what arrived. The link
// only posts them (PostMessage of the core), so that no worker waits for a window.

#include "platform/core/WinTypes.h"

// wParam: the preset the live output blocks came from.
constexpr UINT WM_LINK_PRESET_RECEIVED = WM_USER + 110;
// wParam 10: the last stored preset of an all-presets read has arrived.
constexpr UINT WM_LINK_ALL_PRESETS_RECEIVED = WM_USER + 111;
constexpr UINT WM_LINK_POSITION_DELAYS = WM_USER + 112;
// The level readings are new.
constexpr UINT WM_LINK_LEVELS = WM_USER + 113;
// To the second notification window: the device scan reached the last id.
constexpr UINT WM_LINK_DEVICE_SCAN = WM_USER + 114;
// wParam: the effect group recalled into the live effect block.
constexpr UINT WM_LINK_EFFECT_GROUP_RECEIVED = WM_USER + 119;
// wParam 40: the last stored effect group has arrived.
constexpr UINT WM_LINK_EFFECT_GROUPS_DONE = WM_USER + 120;
// wParam: the layout mode the device reports.
constexpr UINT WM_LINK_DEVICE_MODE = WM_USER + 122;
// lParam 1: the last record of a batch was answered; 0: a transfer is done.
constexpr UINT WM_LINK_TRANSFER_DONE = WM_USER + 150;
// lParam 57: the firmware update is complete.
constexpr UINT WM_LINK_FIRMWARE_DONE = WM_USER + 151;
// wParam: the progress position of the record just answered; the receiver
// moves its transfer bars there.
constexpr UINT WM_LINK_TRANSFER_PROGRESS = WM_USER + 152;
// lParam: the retry count.
constexpr UINT WM_LINK_WIFI_TIMEOUT = WM_USER + 153;
// lParam: 0, a retry count, or 2 from the COM worker.
constexpr UINT WM_LINK_FAILED = WM_USER + 154;
constexpr UINT WM_LINK_REOPEN_USB = WM_USER + 155;
// The device answered with an empty data reply: it needs new firmware.
constexpr UINT WM_LINK_FIRMWARE_REQUIRED = WM_USER + 160;
// The firmware identity bytes are new.
constexpr UINT WM_LINK_FIRMWARE_ID = WM_USER + 161;
// A firmware packet was answered: the receiver steps its firmware bar by one
// and, when lParam is a status text (FirmwareStatusText), shows that text.
// wParam: the packet's firmware stage.
constexpr UINT WM_LINK_FIRMWARE_PROGRESS = WM_USER + 162;
// lParam: the count of bytes the socket received.
constexpr UINT WM_LINK_BYTES = WM_USER + 600;
