#pragma once
// The templates of the application's own windows: the about box and the
// start screen.

#include "res/DialogTemplate.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr int IDC_ABOUT_MODEL_NAME = 1867;

constexpr UINT IDD_CAPTION_VIEW = 227;
constexpr int IDC_START_MODE1 = 1781;
constexpr int IDC_START_MODE2 = 1837;
// The start screen's picture, at the form's own size.
constexpr UINT IDB_START_SCREEN = 229;
// The mode buttons' faces, mode 1 then mode 2: at rest, and lit under the
// mouse or pressed.
constexpr UINT IDB_START_MODE_FACES = 230;
constexpr UINT IDB_START_MODE_LIT_FACES = 237;

extern const DialogTemplate kAboutBoxTemplate;
extern const DialogTemplate kCaptionViewTemplate;
