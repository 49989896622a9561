#pragma once
// The report windows' dialog templates, listed with every other template.
#include "res/DialogTemplate.h"

extern const DialogTemplate kDataViewDlgTemplate;
extern const DialogTemplate kDataModeDlgTemplate;
