#pragma once
// The link's dialog templates, listed with every other template.
#include "res/DialogTemplate.h"

extern const DialogTemplate kUpgradeDlgTemplate;
extern const DialogTemplate kConnectDlgTemplate;
extern const DialogTemplate kDeviceDlgTemplate;
