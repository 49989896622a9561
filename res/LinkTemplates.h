#pragma once
// The templates of the main form and of the link's two small windows.

#include "res/DialogTemplate.h"

constexpr UINT IDD_MAIN_FORM = 101;
constexpr UINT IDD_TRANSFER_BOX = 104;
constexpr UINT IDD_MONITOR = 109;

extern const DialogTemplate kMainFormTemplate;
extern const DialogTemplate kTransferBoxTemplate;
extern const DialogTemplate kMonitorTemplate;
