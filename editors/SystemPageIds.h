#pragma once
// Control ids of the system settings page. The limiter and mix controls of
// output i are the first id of their row plus i (0..5).

constexpr int kSystemPageOutputs = 6;

constexpr int IDC_SYS_THRESHOLD_EDIT = 5620;
constexpr int IDC_SYS_ATTACK_EDIT = 5630;
constexpr int IDC_SYS_RELEASE = 5640;
constexpr int IDC_SYS_THRESHOLD_SPIN = 5650;
constexpr int IDC_SYS_ATTACK_SPIN = 5660;
constexpr int IDC_SYS_MIX_LEFT = 5670;
constexpr int IDC_SYS_MIX_RIGHT = 5680;
constexpr int IDC_SYS_MIX_CHOICE = 9130;

constexpr int IDC_SYS_BACKLIGHT = 1911;
constexpr int IDC_SYS_SOURCE = 2063;
constexpr int IDC_SYS_NOISE_EDIT = 2059;
constexpr int IDC_SYS_NOISE_SPIN = 2060;
constexpr int IDC_SYS_INFO_FIRST = 1898;
constexpr int IDC_SYS_INFO_SECOND = 1003;
constexpr int IDC_SYS_INFO_UPDATE = 1899;
constexpr int IDC_SYS_INFO_GROUP = 1897;
constexpr int IDC_SYS_PASSWORD = 1004;
constexpr int IDC_SYS_LOCK = 1915;
constexpr int IDC_SYS_LOCK_GROUP = 1912;
constexpr int IDC_SYS_PASSWORD_LABEL = 1913;
constexpr int IDC_SYS_BACKLIGHT_LABEL = 1900;
