#pragma once
// A page for the field tests: it records the command notifications of code 0
// it gets (the edits' own notifications have other codes) and, like the program's editor pages, takes the focus itself on Enter and
// Esc so that neither closes it and a field being typed in commits.

#include "platform/ui/Edit.h"
#include "tests/controls/ControlTestWindows.h"  // ProcessEvents

#include <Qt>

#include <vector>

struct SeenCommand {
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const SeenCommand&, const SeenCommand&) = default;
};

class FieldTestPage : public CWnd {
public:
    std::vector<SeenCommand> commands;

    // A visible pop-up page of 300 by 200 pixels.
    void CreatePage();
    // A single-line edit of the page in the given row (0 at the top).
    BOOL AddEdit(CEdit& edit, UINT id, int row);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

// The command a field or spin sends: its id and the low 16 bits of its handle.
SeenCommand ValueCommandOf(const CWnd& control);

// Types the characters of a UTF-8 text into a window, one WM_CHAR each.
void TypeText(CWnd& window, const char* text);
// A key pressed and released on a window, as the keyboard delivers it (with
// the Control key held around it when the modifiers name it).
void PressKey(CWnd& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
CString TextOf(const CWnd& window);
