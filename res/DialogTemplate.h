#pragma once
// Dialog templates as data: what a dialog resource holds. Sizes and positions
// are in dialog units, which the window layer turns into pixels from the
// template's font. Controls are listed in template order, which is also their
// creation order, their tab order and the order of their radio groups.

#include <span>

#include "platform/core/WinTypes.h"
#include "res/WindowStyles.h"

enum class ControlKind : BYTE {
    Button,      // push, default push, check box, radio, group box, owner-drawn: by the BS_ type bits
    Static,      // text, frame or picture: by the SS_ type bits
    Edit,
    ComboBox,
    ListBox,
    ListView,    // report list
    TabControl,
    UpDown,      // spin arrows
    Progress,
};

struct DialogControl {
    ControlKind kind = ControlKind::Static;
    int id = -1;  // -1: a control the program never addresses (IDC_STATIC)
    const char* text = "";  // UTF-8
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = WS_CHILD | WS_VISIBLE;  // WS_ and kind bits
    DWORD exStyle = 0;
    std::span<const char* const> items = {};  // a combo box's list from the template
};

struct DialogTemplate {
    UINT id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units; cx, cy is the client area
    DWORD style = 0;  // WS_ and DS_ bits
    DWORD exStyle = 0;
    const char* caption = "";  // UTF-8
    const char* fontFace = "System";  // "System" has fixed base units
    int fontPointSize = 8;
    std::span<const DialogControl> controls = {};
};

// Every template of the program.
std::span<const DialogTemplate* const> DialogTemplates();

// The template with this id, or null.
const DialogTemplate* FindDialogTemplate(UINT id);
