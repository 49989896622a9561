#include "platform/core/CObArray.h"
#include "platform/core/CStringArray.h"

IMPLEMENT_DYNCREATE(CObArray, CObject)
IMPLEMENT_DYNCREATE(CStringArray, CObject)
