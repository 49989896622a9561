#include "tests/cloud/MultipartParts.h"

const std::string kUploadBoundary = "-------------2389jhrwfjsjd9823";
const std::string kUploadTrailer = "\r\n--" + kUploadBoundary +
                                   "\r\nContent-Disposition: form-data; name=\"Submit\"\r\n\r\nsubmit\r\n--" +
                                   kUploadBoundary + "--";

std::string TextPart(const std::string& name, const std::string& value)
{
    return "--" + kUploadBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

std::string FilePart(const std::string& name, const std::string& fileName, const std::string& type)
{
    return "--" + kUploadBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" + fileName +
           "\"\r\nContent-Type: " + type + "\r\n\r\n";
}
