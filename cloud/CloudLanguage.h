#pragma once
// What the cloud pages show in the chosen language, and how they read their controls.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CBitButton;
class CWnd;

const char* ByLanguage(const char* chinese, const char* english);
// The button's face in the chosen language: normal, and the lit face for
// hover and pressed; the latched states look the same.
void SetLanguageBitmaps(CBitButton& button, UINT chinese, UINT chineseLit, UINT english, UINT englishLit);
CString TextOf(const CWnd& control);
