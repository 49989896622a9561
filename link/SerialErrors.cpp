#include "link/SerialErrors.h"

#include <cerrno>

DWORD SerialErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return 0;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return SERIAL_ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EBUSY:  // held by another program
        return SERIAL_ERROR_ACCESS_DENIED;
    case EBADF:
        return SERIAL_ERROR_INVALID_HANDLE;
    case EINVAL:
    case ENOTTY:
        return SERIAL_ERROR_INVALID_PARAMETER;
    case ETIMEDOUT:
        return SERIAL_ERROR_TIMEOUT;
    case EIO:
    case EPIPE:
        return SERIAL_ERROR_DEVICE_NOT_CONNECTED;
    default:
        return SERIAL_ERROR_GEN_FAILURE;
    }
}
