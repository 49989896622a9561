#pragma once
// Array of object pointers. It does not own them: whoever adds an object
// deletes it.

#include "platform/core/CArray.h"

class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_DYNCREATE(CObArray)
};
