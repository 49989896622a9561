#pragma once
// The cloud pages' messages when the server cannot be reached, alike on every page.

#include "model/LanguageText.h"

inline constexpr LanguageText kNoServerConnection{"连接服务器失败!", "Failed to connect to the server!"};
inline constexpr LanguageText kNoNetworkAddress{"找不到网络地址!", "Network address not found!"};
