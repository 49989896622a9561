#pragma once
// How a window sits on the screen: a child inside its parent, or a top-level
// window whose frame (caption, close box, sizing) follows its style bits and
// which stands above its owner as a transient window. The owner stays outside
// its Qt parentage: disabling an owner in Qt would disable its owned windows too.

#include "platform/ui/UiTypes.h"

class QRect;
class QWidget;
class WindowHost;

// Sets the Qt window flags of a top-level window from its style bits and its owner.
void ApplyWindowFrame(WindowHost& host);
// Makes an owned top-level window transient for its owner, so that it stays
// above it; done again whenever it is shown (its platform window exists then).
void ApplyWindowOwner(WindowHost& host);
// A dialog of Qt's own (box, file or print dialog) over its owner: modal, with
// a title and a close box but no minimise or maximise box.
void ApplyQtDialogFrame(QWidget& dialog);
// The top-level window a window belongs to (itself when it is one).
HWND TopLevelOf(HWND hwnd);
// The outer rectangle of a top-level window, and setting it.
QRect OuterGeometry(const WindowHost& host);
void SetOuterGeometry(WindowHost& host, int x, int y, int width, int height, bool move, bool resize);
// Applies an outer size asked for while the frame was still unknown.
void ApplyOuterSizeOnShow(WindowHost& host);
