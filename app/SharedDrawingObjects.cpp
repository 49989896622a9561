/*
 * Fills one function-local static set of drawing objects, which DrawingObjects constructs on its
 * first call and CreateSharedDrawingObjects then equips with handles.
 */
#include "app/SharedDrawingObjects.h"

#include "model/DrawingResources.h"

namespace {

void CreateSharedFont(CFont& font, const FontDescription& description)
{
    font.CreateFont(description.height, 0, 0, 0, description.weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, description.face);
}

}  // namespace

SharedDrawingObjects& DrawingObjects()
{
    static SharedDrawingObjects objects;
    return objects;
}

void CreateSharedDrawingObjects()
{
    SharedDrawingObjects& objects = DrawingObjects();
    // The brush is created last, so a live handle here means the fonts were already handled, and a
    // repeated call leaves them alone.
    if (objects.dialogBrush.GetSafeHandle())
        return;
    CreateSharedFont(objects.arial14, g_fontArial14);
    CreateSharedFont(objects.arial12, g_fontArial12);
    CreateSharedFont(objects.arial16, g_fontArial16);
    CreateSharedFont(objects.arial18, g_fontArial18);
    objects.dialogBrush.CreateSolidBrush(g_dialogBrush.color);
}
