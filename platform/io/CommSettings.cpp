/*
 * Translates port-state codes into termios flags. Small lookups each turn one code into its flag
 * or reject it, and ApplyCommSettings combines their results on top of a raw mode.
 */
#include "platform/io/CommSettings.h"

#include <cerrno>

namespace {

struct BaudCode {
    DWORD rate;
    speed_t code;
};

// Rates must match exactly, with no rounding to a neighbour: 14400 is not listed and ends as
// EINVAL. The B constants are codes, so a rate cannot be used in their place.
constexpr BaudCode kBaudCodes[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool SpeedCode(DWORD rate, speed_t& code)
{
    for (const BaudCode& b : kBaudCodes) {
        if (b.rate == rate) {
            code = b.code;
            return true;
        }
    }
    return false;
}

bool SizeFlag(BYTE byteSize, tcflag_t& flag)
{
    switch (byteSize) {
    case 5: flag = CS5; return true;
    case 6: flag = CS6; return true;
    case 7: flag = CS7; return true;
    case 8: flag = CS8; return true;
    default: return false;
    }
}

bool ParityFlags(BYTE parity, tcflag_t& flags)
{
    switch (parity) {
    case NOPARITY: flags = 0; return true;
    case ODDPARITY: flags = PARENB | PARODD; return true;
    case EVENPARITY: flags = PARENB; return true;
    // With CMSPAR the parity bit is constant, and PARODD picks its value: set for mark, clear for
    // space.
    case MARKPARITY: flags = PARENB | CMSPAR | PARODD; return true;
    case SPACEPARITY: flags = PARENB | CMSPAR; return true;
    default: return false;
    }
}

// One and a half stop bits exist only with five data bits, where CSTOPB means them.
bool StopFlag(BYTE stopBits, BYTE byteSize, tcflag_t& flag)
{
    switch (stopBits) {
    case ONESTOPBIT: flag = 0; return true;
    case TWOSTOPBITS: flag = CSTOPB; return true;
    case ONE5STOPBITS: flag = CSTOPB; return byteSize == 5;
    default: return false;
    }
}

}  // namespace

int ApplyCommSettings(const CommSettings& settings, termios& t)
{
    speed_t speed;
    tcflag_t size, parity, stop;
    // All four codes are checked before t is touched, so a rejected setting leaves the caller's
    // termios unchanged.
    if (!SpeedCode(settings.baudRate, speed) || !SizeFlag(settings.byteSize, size)
        || !ParityFlags(settings.parity, parity) || !StopFlag(settings.stopBits, settings.byteSize, stop))
        return EINVAL;

    // This must precede the flags below, because cfmakeraw itself sets eight data bits and turns
    // parity off.
    cfmakeraw(&t);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // Seven data bits, even parity and two stop bits, for example, give CS7 | PARENB | CSTOPB
    // here.
    t.c_cflag |= size | parity | stop | CLOCAL | CREAD;
    t.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
    if (settings.parity != NOPARITY)
        t.c_iflag |= INPCK;
    if (settings.flow == CommFlow::Hardware)
        t.c_cflag |= CRTSCTS;
    if (settings.flow == CommFlow::Software)
        t.c_iflag |= IXON | IXOFF;
    // One byte is enough to complete a read and no terminal timer runs; time limits are left to
    // the callers' deadlines.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return 0;
}
