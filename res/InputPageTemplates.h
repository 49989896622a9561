#pragma once
// The microphone and the music editor pages: the input's values and
// filters on the left, the nine-band equaliser on the right.

#include "res/DialogTemplate.h"

constexpr UINT IDD_MIC_PAGE = 133;
constexpr UINT IDD_MUSIC_PAGE = 134;

extern const DialogTemplate kMicPageTemplate;
extern const DialogTemplate kMusicPageTemplate;
