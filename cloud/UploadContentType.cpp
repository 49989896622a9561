#include "cloud/UploadContentType.h"

CString UploadContentTypeLine(const CString& path)
{
    CString extension = path.Mid(path.ReverseFind('.') + 1);
    extension.MakeUpper();
    if (extension == "JPG" || extension == "JPEG")
        return "Content-Type: image/pjpeg\r\n\r\n";
    if (extension == "GIF")
        return "Content-Type: image/gif\r\n\r\n";
    if (extension == "PNG")
        return "Content-Type: image/x-png\r\n\r\n";
    if (extension == "BMP")
        return "Content-Type: image/x-bmp\r\n\r\n";
    return "Content-Type: application/octet-stream\r\n\r\n";
}
