#pragma once
// Texts that carry names, paths and addresses between the link, the file
// functions and the dialogs. Read and written on the user-interface thread.

#include "platform/core/CString.h"

extern CString g_modelName;       // shown in titles and prompts
extern CString g_wifiAddress;     // the device's address on the WiFi link
extern CString g_comPortName;     // "NULL" until a port is chosen
extern CString g_hidDevicePath;   // interface path of the open device
extern CString g_firmwarePath;    // the chosen firmware file
extern CString g_allPresetsPath;  // all-presets file last chosen for saving
extern CString g_allPresetsTitle;
extern CString g_lockPassword;    // the device-lock password last reported, trimmed
extern CString g_cloudUserName;   // user of the last successful cloud login
