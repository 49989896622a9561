#pragma once
// The content-type line of an upload's file part, from the path's extension
// (the text after its last point, any case; a path without one counts as
// its own extension).

#include "platform/core/CString.h"

CString UploadContentTypeLine(const CString& path);
