#pragma once
// The colours a control paints with: it asks its parent with WM_CTLCOLORxxx
// (the parent's handler may hand the request back to the control, which is
// reflection), and the answer is a brush for the background (the null brush:
// none, the parent shows through) with the text and background colours and
// the background mode set on the context.

#include <QColor>

#include "platform/ui/UiTypes.h"

class QWidget;
class WindowHost;

struct ControlColors {
    bool fillBackground = true;
    QColor background;
    QColor text;
    QColor textBackground;
    bool transparentText = false;  // TRANSPARENT background mode
};

// Sends the request (WM_CTLCOLORDLG goes to the window itself, the others to
// the parent) and reads the answer.
ControlColors AskControlColors(WindowHost& control, UINT message);
// The default answer of the window class: system colours.
LRESULT DefaultControlColors(UINT message, WPARAM hdc);
// Gives a Qt-drawn control the palette of the answer (changing it only when it differs).
void ApplyControlColors(QWidget& widget, const ControlColors& colors);
