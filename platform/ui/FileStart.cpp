/*
 * Works out the starting folder, name and wildcard of a file dialog, along with the small path
 * rules this needs. These are string operations, except that SplitInitialName asks the file system
 * whether the name is a folder.
 */
#include "platform/ui/FileStart.h"

#include <algorithm>
#include <filesystem>

CString SlashedPath(CString path)
{
    path.Replace('\\', '/');
    return path;
}

CString LeafOf(const CString& path)
{
    // The later of the two separators counts. With neither, both searches give -1 and the whole
    // text is the leaf.
    return path.Mid(std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1);
}

CString JoinPath(const CString& folder, const CString& name)
{
    if (folder.IsEmpty() || name.IsEmpty())
        return folder.IsEmpty() ? name : folder;
    return folder.Right(1) == "/" ? folder + name : folder + "/" + name;
}

CString FolderOfPath(const CString& path)
{
    const int slash = path.ReverseFind('/');
    // "/d/a.txt" gives "/d", "/a.txt" keeps its slash and gives "/", and "a.txt" gives an empty
    // folder.
    return slash <= 0 ? path.Left(slash + 1) : path.Left(slash);
}

FileStart SplitInitialName(const CString& initialName, const CString& initialFolder)
{
    const CString path = SlashedPath(initialName);
    FileStart start;
    const int slash = path.ReverseFind('/');
    // A folder within the name wins over initialFolder.
    start.folder = slash >= 0 ? path.Left(slash == 0 ? 1 : slash) : SlashedPath(initialFolder);
    const CString leaf = path.Mid(slash + 1);
    if (leaf.Find('*') >= 0 || leaf.Find('?') >= 0) {
        start.wildcard = leaf;
        return start;
    }
    std::error_code error;
    const CString whole = JoinPath(start.folder, leaf);
    // With the error argument a failed lookup returns false instead of throwing, so an unreadable
    // path is treated as a file name.
    if (!leaf.IsEmpty() && std::filesystem::is_directory(whole.str(), error))
        start.folder = whole;
    else
        start.name = leaf;
    return start;
}

int FilterForWildcard(std::vector<NameFilter>& filters, const CString& wildcard)
{
    if (wildcard.IsEmpty())
        return -1;
    // Listed patterns are normalised already, so "*.*" finds a filter listed as "*".
    const CString pattern = NormalisedPattern(wildcard);
    for (size_t i = 0; i < filters.size(); ++i)
        for (const CString& listed : filters[i].patterns)
            if (listed == pattern)
                return static_cast<int>(i);
    // Inserting at the front moves every listed filter up by one; callers that report positions
    // must allow for it.
    filters.insert(filters.begin(), NameFilter{wildcard, {pattern}});
    return 0;
}

CString WithDefaultExtension(const CString& path, const CString& ext)
{
    CString suffix = ext;
    suffix.TrimLeft(".");
    // Only the leaf is searched, so the dot in "/v1.2/data" does not pass for an extension.
    if (suffix.IsEmpty() || path.IsEmpty() || LeafOf(path).Find('.') >= 0)
        return path;
    return path + "." + suffix;
}
