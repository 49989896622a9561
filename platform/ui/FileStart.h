#pragma once
// Where a file dialog starts and what it hands back, as plain path rules.
// Paths may come with backslashes; they are used with slashes.

#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/FileFilters.h"

struct FileStart {
    CString folder;    // empty: the current directory
    CString name;      // the proposed file name, or empty
    CString wildcard;  // a wildcard initial name: the name filter to start with
};

// The initial file name (folder and name, or a name in initialFolder) split
// up; a name with '*' or '?' is a filter, and a name that is a folder is where to start.
FileStart SplitInitialName(const CString& initialName, const CString& initialFolder);
// The filter the dialog starts with for the wildcard: a listed filter with
// that pattern, or a new one put first; -1 without a wildcard.
int FilterForWildcard(std::vector<NameFilter>& filters, const CString& wildcard);
// The path with ".ext" added when its name has no extension and ext is given.
CString WithDefaultExtension(const CString& path, const CString& ext);
// The path with slashes for backslashes.
CString SlashedPath(CString path);
// The folder part of a path ("/" for a file at the root).
CString FolderOfPath(const CString& path);
// The name in the folder (either may be empty).
CString JoinPath(const CString& folder, const CString& name);
// The last part of a path, after its last separator.
CString LeafOf(const CString& path);
