/*
 * Paints one of two looks, chosen by a state flag, from stored colours, texts and font measures.
 * The setters for these store their values and repaint at once, while the language setter only
 * stores and waits for the next paint.
 */
#include "controls/MuteStatic.h"

#include "controls/ButtonBitmaps.h"
#include "model/SessionFlags.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/MessageBoxes.h"

BEGIN_MESSAGE_MAP(CMuteStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CMuteStatic::CMuteStatic()
{
    LoadHandCursor(m_cursor);
}

// Mouse messages reach a static only with the notify style.
void CMuteStatic::PreSubclassWindow()
{
    ModifyStyle(0, SS_NOTIFY);
    CStatic::PreSubclassWindow();
}

void CMuteStatic::SetState(int state)
{
    // Any nonzero state is kept as 1, so 5 reads back as 1.
    m_state = state != 0;
    RedrawNow();
}

void CMuteStatic::SetTextColors(COLORREF on, COLORREF off)
{
    m_onText = on;
    m_offText = off;
    RedrawNow();
}

void CMuteStatic::SetBackColors(COLORREF on, COLORREF off)
{
    m_onBack = on;
    m_offBack = off;
    RedrawNow();
}

void CMuteStatic::SetTexts(const CString& on, const CString& off)
{
    m_onString = on;
    m_offString = off;
    RedrawNow();
}

void CMuteStatic::SetFontSpec(int height, int weight)
{
    m_fontHeight = height;
    m_fontWeight = weight;
    RedrawNow();
}

void CMuteStatic::SetLanguage(int language)
{
    m_language = language;
    // This replaces texts given earlier through SetTexts, so custom texts must be set after the
    // language.
    m_onString = "On";
    m_offString = "OFF";
}

void CMuteStatic::RedrawNow()
{
    // RDW_UPDATENOW has the control painted before this returns, so every setter calling it costs
    // a full repaint.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CMuteStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const bool on = m_state != 0;
    dc.SetTextColor(on ? m_onText : m_offText);
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(&client, on ? m_onBack : m_offBack);

    CFont font;
    // A negative height asks for character height without internal leading. The font is made anew
    // for each paint, which is how SetFontSpec takes effect.
    if (!font.CreateFont(-m_fontHeight, 0, 0, 0, m_fontWeight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial")) {
        AfxMessageBox(g_langChineseCopy ? "字体不能创建!" : "Font could not be created!", MB_OK);
        return;
    }
    CFont* old = dc.SelectObject(&font);
    dc.DrawText(on ? m_onString : m_offString, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    // The local font is destroyed before dc, so it must be deselected first.
    dc.SelectObject(old);
}

BOOL CMuteStatic::OnSetCursor(CWnd*, UINT, UINT)
{
    SetCursor(m_cursor);
    return TRUE;
}
