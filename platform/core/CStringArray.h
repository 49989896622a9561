#pragma once
// Array of strings.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"

class CStringArray : public CArray<CString, const CString&> {
    DECLARE_DYNCREATE(CStringArray)
};
