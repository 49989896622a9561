/*
 * Waits for the skin painters first, then for the prepared paths.
 */
#include "platform/ui/DrawingWork.h"

#include "platform/ui/SkinPainters.h"
#include "platform/ui/SmoothPathCache.h"

void FinishDrawingWork()
{
    WaitForSkinPainters();
    FinishPreparedPaths();
}
