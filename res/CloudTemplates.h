#pragma once
// The cloud window's dialog templates, listed with every other template.
#include "res/DialogTemplate.h"

extern const DialogTemplate kCloudWindowTemplate;
extern const DialogTemplate kCloudLoginTemplate;
extern const DialogTemplate kCloudUploadTemplate;
