#pragma once
// The pictures behind cursor handles, for the layer and for the loaders of
// the program's own cursors.

#include <QCursor>

#include "platform/ui/Cursor.h"

// The handle of a cursor picture; the same picture always gets the same handle.
HCURSOR CursorHandle(const QCursor& cursor);
// The picture of a handle (a blank cursor for null or unknown handles).
QCursor CursorFromHandle(HCURSOR cursor);
