#pragma once
// The template of the program groups dialog, listed with every other template.
#include "res/DialogTemplate.h"

extern const DialogTemplate kProgramDlgTemplate;
