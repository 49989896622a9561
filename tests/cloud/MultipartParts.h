#pragma once
// The pieces of an upload body as the cloud service receives them.

#include <string>

extern const std::string kUploadBoundary;
extern const std::string kUploadTrailer;

std::string TextPart(const std::string& name, const std::string& value);
std::string FilePart(const std::string& name, const std::string& path, const std::string& type);
