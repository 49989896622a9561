#pragma once
// Unsaved edits of the system settings and volume-limits pages, read by the
// System window's close prompt, which offers to send them.

#include <array>

enum SystemEditFlag : int {
    EDIT_MIC_LIMITS = 0,
    EDIT_MUSIC_LIMITS = 1,
    EDIT_EFFECT_LIMITS = 2,
    EDIT_INFO_TEXT = 3,
    EDIT_LOCK_PASSWORD = 4,
};

extern std::array<int, 5> g_systemEditFlags;
