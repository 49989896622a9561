#pragma once
// The Help box: the program's picture, its version texts, the device's
// firmware identity, the language switch and the way to the firmware update.

#include "res/DialogTemplate.h"

constexpr UINT IDD_HELP = 269;
constexpr int IDC_HELP_LANGUAGE = 2277;
constexpr int IDC_HELP_PICTURE = 2065;
constexpr int IDC_HELP_VERSION = 1894;
constexpr int IDC_HELP_LINK = 1895;
constexpr int IDC_HELP_QUIT = 8804;
constexpr int IDC_HELP_EDITION = 1875;
constexpr int IDC_HELP_IDENTITY = 1877;
constexpr int IDC_HELP_SPARE = 1876;
constexpr int IDC_HELP_FIRMWARE = 1874;

extern const DialogTemplate kHelpTemplate;
