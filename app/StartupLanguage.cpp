/*
 * Turns the system locale into the language flag that the toolkit and the skins follow.
 */
#include "app/StartupLanguage.h"

#include "model/SessionFlags.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/SkinLibrary.h"

LCID g_systemLcid = 0;

void ChooseStartupLanguage()
{
    g_systemLcid = GetSystemDefaultLCID();
    g_langChinese = g_systemLcid == kChinesePrcLocale ? 1 : 0;
    SetToolkitLanguage(g_langChinese != 0);
    // The flag is read at each call, so a later switch needs no second registration.
    SetSkinLanguageSource([] { return g_langChinese != 0; });
}
