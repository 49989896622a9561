#pragma once
// Templates and control ids of the link's dialogs: the firmware update, the
// connection and the device-id dialog.

// Firmware update.
constexpr unsigned IDD_UPGRADE = 270;
constexpr int IDC_UPGRADE_USB = 1798;
constexpr int IDC_UPGRADE_WIFI = 1880;
constexpr int IDC_UPGRADE_COM = 1888;
constexpr int IDC_UPGRADE_PROGRESS = 1414;
constexpr int IDC_UPGRADE_STATUS = 1886;
constexpr int IDC_UPGRADE_UPDATE = 1881;
constexpr int IDC_UPGRADE_FILE_LABEL = 1878;
constexpr int IDC_UPGRADE_PATH = 1882;
constexpr int IDC_UPGRADE_BROWSE = 1883;
constexpr int IDC_UPGRADE_TOOL_LABEL = 1887;
constexpr int IDC_UPGRADE_FILE_GROUP = 1889;
constexpr int IDC_UPGRADE_LINK_GROUP = 1890;
constexpr int IDC_UPGRADE_QUIT = 1891;
constexpr int IDC_UPGRADE_PORTS = 1898;

// Connection.
constexpr unsigned IDD_CONNECT = 144;
constexpr int IDC_CONNECT_USB = 1798;
constexpr int IDC_CONNECT_WIFI = 1799;
constexpr int IDC_CONNECT_COM = 1888;
constexpr int IDC_CONNECT_PORTS = 1896;

// Device id.
constexpr unsigned IDD_DEVICE = 214;
constexpr int IDC_DEVICE_CHANGE = 1628;
constexpr int IDC_DEVICE_NEW_ID = 1001;
constexpr int IDC_DEVICE_CONNECT = 1629;
constexpr int IDC_DEVICE_CONNECT_ID = 1630;
