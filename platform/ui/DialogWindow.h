#pragma once
// The widget of a dialog (the dialog window class): the template's base
// units and font, the default button, and the dialog procedure's defaults
// (background from WM_CTLCOLORDLG, close as Cancel). Qt's own dialog keys
// play no part: Enter, Esc and Tab are the dialog manager's (IsDialogMessage).

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "platform/ui/CFont.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/HostedWidget.h"

class DialogWindow : public HostedWidget<QWidget> {
public:
    explicit DialogWindow(QWidget* parent);

    // The dialog of a handle, or null when the window is none.
    static DialogWindow* FromHandle(HWND hwnd);

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "#32770"; }

    DialogBaseUnits baseUnits{8, 16};
    CFont templateFont;

    // A modal run: its loop, whether EndDialog was called, and the result.
    QPointer<QEventLoop> modalLoop;
    bool ended = false;
    int result = -1;

private:
    // DM_GETDEFID: the default push button of the template, else IDOK.
    UINT DefaultId() const;
    void SetDefaultId(UINT id);
    int m_defaultId = 0;
};
