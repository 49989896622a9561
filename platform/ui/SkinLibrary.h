#pragma once
// Bitmaps, icons and cursors by resource id, drawn from the skin table and
// kept: a bitmap loaded through CBitmap starts drawing on a worker at once,
// the rest are drawn on first use. Captions follow the program's language flag: every load
// asks the installed language source, and a change of language redraws the
// pictures as they are loaded again (windows reload their bitmaps when they
// repaint after a language switch).

#include <functional>
#include <optional>

#include <QCursor>
#include <QImage>

#include "res/SkinTable.h"

// The bitmap id, shared (Format_RGB32); a null image when there is no such bitmap.
QImage LoadSkinBitmap(int id);
// Makes the skins the source of CBitmap::LoadBitmap; the application does it at start-up.
void InstallSkinBitmaps();
// The icon id; a null image when there is no such icon.
QImage LoadSkinIcon(int id);
// The cursor resource id (213 is the program's hand); nothing when there is none.
std::optional<QCursor> LoadSkinCursor(int id);
// The system's arrow, size-all and hand cursors.
QCursor SkinSystemCursor(SkinCursorShape shape);

// Installs the language flag's reader (true: Chinese); an empty function
// means English. Returns the one before.
using SkinLanguageSource = std::function<bool()>;
SkinLanguageSource SetSkinLanguageSource(SkinLanguageSource source);
