/*
 * Chooses texts and button bitmaps by g_langChinese at the moment of the call, so after a language
 * change the callers have to ask again to show it.
 */
#include "cloud/CloudLanguage.h"

#include "controls/BitButton.h"
#include "model/SessionFlags.h"

const char* ByLanguage(const char* chinese, const char* english) { return g_langChinese ? chinese : english; }

void SetLanguageBitmaps(CBitButton& button, UINT chinese, UINT chineseLit, UINT english, UINT englishLit)
{
    const UINT normal = g_langChinese ? chinese : english;
    const UINT lit = g_langChinese ? chineseLit : englishLit;
    button.SetBitmaps(normal, lit, lit, normal, lit, lit);
}

CString TextOf(const CWnd& control)
{
    CString text;
    control.GetWindowText(text);
    return text;
}
