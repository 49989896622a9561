#pragma once
// The control styles that the editor pages' templates are made of.

#include <array>
#include <cstddef>

#include "res/DialogTemplate.h"
#include "res/WindowStyles.h"

namespace page_style {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// A spin that only holds its edit's value; the page never shows it. Aligned
// to its edit, it takes its width off the edit, so it is kept narrow.
constexpr DWORD kValueSpin = WS_CHILD | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
constexpr DWORD kSpin = kValueSpin | WS_VISIBLE;
constexpr DWORD kField = kChild | WS_BORDER | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kCaption = kChild | SS_CENTER;
constexpr DWORD kList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kSkinned = kChild | BS_OWNERDRAW | WS_TABSTOP;
// A fader: a static that takes clicks and the focus.
constexpr DWORD kFader = kChild | SS_NOTIFY | WS_TABSTOP;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;

}  // namespace page_style
