/*
 * Defines the shared texts and their starting values; those without an initializer start empty.
 */
#include "model/SharedStrings.h"

CString g_modelName = "R5M";
CString g_wifiAddress = "192.168.1.1";
CString g_comPortName = "NULL";
CString g_hidDevicePath;
CString g_firmwarePath;
CString g_allPresetsPath;
CString g_allPresetsTitle;
CString g_lockPassword;
CString g_cloudUserName;
