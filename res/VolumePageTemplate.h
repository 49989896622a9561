#pragma once
// The volume limits page of the System window: the largest and smallest
// microphone, music and effect volume, and the Update button.

#include "res/DialogTemplate.h"

constexpr UINT IDD_VOLUME_PAGE = 169;

extern const DialogTemplate kVolumePageTemplate;
