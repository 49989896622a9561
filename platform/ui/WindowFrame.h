#pragma once
// How a window sits on the screen: a child inside its parent, or a top-level
// window whose frame (caption, close box, sizing) follows its style bits and
// whose owner stays outside its Qt parentage (disabling an owner in Qt would
// otherwise disable its owned windows too).

#include "platform/ui/UiTypes.h"

class QRect;
class WindowHost;

// Sets the Qt window flags of a top-level window from its style bits.
void ApplyWindowFrame(WindowHost& host);
// The top-level window a window belongs to (itself when it is one).
HWND TopLevelOf(HWND hwnd);
// The outer rectangle of a top-level window, and setting it.
QRect OuterGeometry(const WindowHost& host);
void SetOuterGeometry(WindowHost& host, int x, int y, int width, int height, bool move, bool resize);
// Applies an outer size asked for while the frame was still unknown.
void ApplyOuterSizeOnShow(WindowHost& host);
