#pragma once
// Keys as window messages: virtual-key codes, the key data of lParam, the
// characters a key press types (WM_CHAR), and the key state table behind
// GetKeyState.

#include <QKeyEvent>

#include <memory>
#include <vector>

#include "platform/ui/UiTypes.h"

// The virtual-key code of a Qt key event; 0 when there is none.
UINT VirtualKeyFromQt(const QKeyEvent& event);
// lParam of WM_KEYDOWN / WM_KEYUP / WM_CHAR: repeat count 1, scan code,
// extended-key flag, previous state and transition bits.
LPARAM KeyMessageLParam(const QKeyEvent& event, bool down);
// The WM_CHAR codes a key press types: Unicode code points, and the ASCII
// control codes of Backspace (8), Tab (9), Enter (13), Esc (27) and Ctrl+letter.
std::vector<UINT> CharactersOf(const QKeyEvent& event);
// The key press that types one WM_CHAR code into a Qt widget.
std::unique_ptr<QKeyEvent> TypingEvent(UINT character);
// The same key press without its text (what the widget's key-down handling gets,
// so that the characters go through WM_CHAR).
std::unique_ptr<QKeyEvent> WithoutText(const QKeyEvent& event);

// Records key presses and releases seen anywhere in the application.
void NoteKeyEvent(const QKeyEvent& event);
SHORT KeyStateOf(int virtualKey);
