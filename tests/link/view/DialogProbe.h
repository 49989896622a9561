#pragma once
// Reading and driving a dialog while its modal run is answered.
#include <gtest/gtest.h>

#include <QTest>
#include <span>

#include "platform/ui/ButtonMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/WindowMessages.h"

inline CString ItemText(const CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

inline CString Caption(const CWnd& dialog)
{
    CString text;
    dialog.GetWindowText(text);
    return text;
}

// A control's notification to the dialog, as the control sends it.
inline void Notify(CWnd& dialog, int id, WORD code)
{
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd));
}

inline void Click(CWnd& dialog, int id)
{
    Notify(dialog, id, BN_CLICKED);
}

// Enter and Escape as the user types them into a control.
inline void PressEnterAndEscape(const CWnd& control)
{
    QTest::keyClick(control.Host()->Widget(), Qt::Key_Return);
    QTest::keyClick(control.Host()->Widget(), Qt::Key_Escape);
}

// What one paint of the whole window draws.
inline CDrawingLog PaintLogged(CWnd& window)
{
    CDrawingLog log;
    SetWindowDrawingLog(window.m_hWnd, &log);
    window.Invalidate();
    window.UpdateWindow();
    SetWindowDrawingLog(window.m_hWnd, nullptr);
    return log;
}

// A text in English and in Chinese; id 0 is the caption.
struct Texts {
    int id;
    const char* english;
    const char* chinese;
};

inline void ExpectTexts(const CWnd& dialog, std::span<const Texts> texts, bool chinese)
{
    for (const Texts& t : texts) {
        const CString shown = t.id ? ItemText(dialog, t.id) : Caption(dialog);
        EXPECT_STREQ(shown.c_str(), chinese ? t.chinese : t.english) << "control " << t.id;
    }
}
