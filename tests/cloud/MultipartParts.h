#pragma once
// The pieces of an upload body as the cloud service receives them.

#include <string>

extern const std::string kUploadBoundary;
extern const std::string kUploadTrailer;

std::string TextPart(const std::string& name, const std::string& value);
// fileName: the file's name without its folders.
std::string FilePart(const std::string& name, const std::string& fileName, const std::string& type);
