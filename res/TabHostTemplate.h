#pragma once
// The tabbed editor host: one tab control that frames four editor pages.

#include "res/DialogTemplate.h"

constexpr UINT IDD_TAB_HOST = 132;
constexpr int IDC_TAB_HOST_TABS = 1309;

extern const DialogTemplate kTabHostTemplate;
