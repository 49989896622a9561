/*
 * Checks ApplyCommSettings on a plain termios structure, with no port opened. Applied starts from
 * a cooked terminal state, so the tests can see flags being cleared as well as set, and it checks
 * the returned code before handing the structure back. One test covers the default settings, one
 * maps parity, stop bits and flow control to their flags, and one checks that refused settings
 * leave the state alone.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/io/CommSettings.h"

namespace {

termios Applied(const CommSettings& settings, int expectedResult = 0)
{
    termios t{};
    t.c_lflag = ICANON | ECHO;
    t.c_oflag = OPOST;
    t.c_iflag = ICRNL;
    EXPECT_EQ(ApplyCommSettings(settings, t), expectedResult);
    return t;
}

}  // namespace

TEST(CommSettings, TheLinkSettingsGiveARaw57600EightNoneOneLine)
{
    const termios t = Applied(CommSettings{});
    EXPECT_EQ(cfgetospeed(&t), B57600);
    EXPECT_EQ(cfgetispeed(&t), B57600);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS));
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_TRUE(t.c_cflag & CREAD);
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(t.c_oflag & OPOST);
    EXPECT_FALSE(t.c_iflag & (ICRNL | INPCK | IXON | IXOFF));
    // With VMIN at 1 a single byte is enough to satisfy a blocking read.
    EXPECT_EQ(t.c_cc[VMIN], 1);
}

TEST(CommSettings, ParityStopBitsAndFlowMapToTheirFlags)
{
    struct Case {
        const char* what;
        CommSettings settings;
        // Bits that must be set in c_cflag, bits that must be clear there, and bits that must be
        // set in c_iflag.
        tcflag_t cflagsOn, cflagsOff, iflagsOn;
    };
    const Case cases[] = {
        {"odd", {9600, 8, ODDPARITY}, PARENB | PARODD, CMSPAR, INPCK},
        {"even", {9600, 8, EVENPARITY}, PARENB, PARODD | CMSPAR, INPCK},
        {"mark", {9600, 8, MARKPARITY}, PARENB | CMSPAR | PARODD, 0, INPCK},
        {"space", {9600, 8, SPACEPARITY}, PARENB | CMSPAR, PARODD, INPCK},
        {"two stop bits", {9600, 8, NOPARITY, TWOSTOPBITS}, CSTOPB, PARENB, 0},
        {"one and a half with five bits", {9600, 5, NOPARITY, ONE5STOPBITS}, CSTOPB, CSIZE, 0},  // CS5 is no bit
        {"hardware flow", {9600, 8, NOPARITY, ONESTOPBIT, CommFlow::Hardware}, CRTSCTS, 0, 0},
        {"software flow", {9600, 7, NOPARITY, ONESTOPBIT, CommFlow::Software}, CS7, CRTSCTS, IXON | IXOFF},
    };
    for (const Case& c : cases) {
        const termios t = Applied(c.settings);
        // Comparing with the whole mask asks for every bit; a plain truth test would accept odd
        // parity with PARENB set but PARODD missing.
        EXPECT_EQ(t.c_cflag & c.cflagsOn, c.cflagsOn) << c.what;
        EXPECT_EQ(t.c_cflag & c.cflagsOff, 0u) << c.what;
        EXPECT_EQ(t.c_iflag & c.iflagsOn, c.iflagsOn) << c.what;
    }
}

TEST(CommSettings, RefusesWhatThePortCannotTakeAndLeavesTheStateAlone)
{
    const CommSettings refused[] = {
        {14400, 8, NOPARITY, ONESTOPBIT},     // no such rate here
        {57600, 9, NOPARITY, ONESTOPBIT},     // byte size
        {57600, 8, 5, ONESTOPBIT},            // parity code
        {57600, 8, NOPARITY, 3},              // stop-bit code
        {57600, 8, NOPARITY, ONE5STOPBITS},   // one and a half needs five data bits
    };
    for (const CommSettings& s : refused) {
        const termios t = Applied(s, EINVAL);
        // Applied set ICANON beforehand, so finding it still there shows that a refused setting
        // did not switch the structure to raw mode.
        EXPECT_TRUE(t.c_lflag & ICANON) << s.baudRate << " " << int(s.byteSize);
    }
}
