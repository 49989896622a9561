/*
 * Lets tests read, replace, delete or extend nodes deep inside a parsed cJSON tree by naming their
 * path. TreeNode walks down from the given node, and the editing helpers use it to find the node
 * to change, which cJSON then alters in place. A step that starts with a digit is taken as an
 * array index, so TreeNode cannot reach an object key of that kind.
 */
#pragma once
// A node of a JSON tree by its path: keys and array indexes separated by
// "/" ("data/output/output/2").

#include <cJSON.h>

#include <algorithm>
#include <cctype>
#include <string>

inline cJSON* TreeNode(cJSON* node, const std::string& path)
{
    size_t start = 0;
    while (node && start <= path.size()) {
        // The last step has no slash after it, so npos is cut to the path's length. For "a/2" end
        // is 1, then 3; start becomes 4, past the size of 3, and the loop ends.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, end - start);
        node = std::isdigit(static_cast<unsigned char>(step[0])) ? cJSON_GetArrayItem(node, std::stoi(step))
                                                                  : cJSON_GetObjectItem(node, step.c_str());
        start = end + 1;
    }
    return node;
}

// Replaces the last step of the path with item.
inline void ReplaceNode(cJSON* root, const std::string& path, cJSON* item)
{
    const size_t slash = path.rfind('/');
    cJSON* parent = slash == std::string::npos ? root : TreeNode(root, path.substr(0, slash));
    const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (std::isdigit(static_cast<unsigned char>(last[0])))
        cJSON_ReplaceItemInArray(parent, std::stoi(last), item);
    else
        cJSON_ReplaceItemInObject(parent, last.c_str(), item);
}

inline void DeleteNode(cJSON* root, const std::string& path)
{
    const size_t slash = path.rfind('/');
    cJSON* parent = slash == std::string::npos ? root : TreeNode(root, path.substr(0, slash));
    // The last step is used as an object key even when it is a number.
    cJSON_DeleteItemFromObject(parent, path.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
}

inline void AppendNumber(cJSON* root, const std::string& path, double value)
{
    cJSON_AddItemToArray(TreeNode(root, path), cJSON_CreateNumber(value));
}
