/*
 * Fills a CFont from g_fontArial18; one that already has a handle is left untouched.
 */
#include "cloud/CloudFont.h"

#include "model/DrawingResources.h"
#include "platform/ui/CFont.h"

void CreateCloudFont(CFont& font)
{
    if (!font.GetSafeHandle())
        font.CreateFont(g_fontArial18.height, 0, 0, 0, g_fontArial18.weight, 0, 0, 0, 0, 0, 0, 0, 0,
                        g_fontArial18.face);
}
