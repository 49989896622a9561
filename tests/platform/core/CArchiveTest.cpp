/*
 * Checks the byte format and the error handling of CArchive over memory files and one file on
 * disk. Stored runs a writer and returns the bytes it produced, which are compared with literal
 * bytes and often loaded back through a second archive. Failures are told apart by the m_cause of
 * the CArchiveException thrown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes B(std::initializer_list<int> values) { return Bytes(values.begin(), values.end()); }

template <class Fill>
Bytes Stored(Fill fill)
{
    // The archive buffers its output, so it has to be destroyed before the bytes are taken from
    // the file; hence the inner scope.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fill(ar);
    }
    return file.Bytes();
}

Bytes Concat(Bytes a, const std::string& tail)
{
    a.insert(a.end(), tail.begin(), tail.end());
    return a;
}

}  // namespace

TEST(CArchive, NumbersAreLittleEndian)
{
    // The values fill 34 bytes without type tags or padding. -2 as a short is FE FF, -3 as an int
    // is FD FF FF FF, and 1.0f (0x3F800000) is 00 00 80 3F.
    const Bytes bytes = Stored([](CArchive& ar) {
        ar << BYTE{0x01} << 'A' << WORD{0x0203} << short{-2} << -3 << DWORD{0x04050607} << LONGLONG{-1} << 1.0f << 1.0;
    });
    EXPECT_EQ(bytes, B({0x01, 0x41, 0x03, 0x02, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0x07, 0x06, 0x05, 0x04,
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}));
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    BYTE b;
    char c;
    WORD w;
    short s;
    int i;
    DWORD d;
    LONGLONG q;
    float f;
    double x;
    // Nothing in the stream tells the types, so the reads must repeat the order and widths of the
    // writes.
    ar >> b >> c >> w >> s >> i >> d >> q >> f >> x;
    EXPECT_EQ(b, 0x01);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(w, 0x0203);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(d, 0x04050607u);
    EXPECT_EQ(q, -1);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(x, 1.0);
}

TEST(CArchive, StringLengthPrefixesInAllThreeForms)
{
    // Lengths up to 254 take one byte. From 255 a marker FF precedes a 16-bit length, and from
    // 0xFFFE the marker FF FF FF precedes a 32-bit one. 0xFFFE cannot use the 16-bit form, because
    // FF FE FF marks a wide string.
    struct Case {
        size_t length;
        Bytes prefix;
    } cases[] = {
        {0, B({0x00})},
        {12, B({0x0C})},
        {254, B({0xFE})},
        {255, B({0xFF, 0xFF, 0x00})},
        {0xFFFD, B({0xFF, 0xFD, 0xFF})},
        {0xFFFE, B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x12345, B({0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'a');
        const Bytes bytes = Stored([&](CArchive& ar) { ar << CString(text); });
        EXPECT_EQ(bytes, Concat(c.prefix, text)) << c.length;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(back.str(), text) << c.length;
    }
}

TEST(CArchive, ReaderAcceptsLongFormsOfShortStrings)
{
    // The reader goes by the marker and does not insist on the shortest form: all three prefixes
    // mean length 3.
    for (const Bytes& prefix : {B({0x03}), B({0xFF, 0x03, 0x00}), B({0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00})}) {
        CMemFile file(Concat(prefix, "MS_"));
        CArchive ar(&file, CArchive::load);
        CString s;
        ar >> s;
        EXPECT_EQ(s, "MS_");
    }
}

TEST(CArchive, StringsAreGbkInTheFile)
{
    // The length counts encoded bytes, not characters: three Chinese characters take two bytes
    // each in GBK, so the prefix is 6.
    const Bytes bytes = Stored([](CArchive& ar) { ar << CString("前置左") << CString("MS_Mode_File"); });
    EXPECT_EQ(bytes, Concat(B({0x06, 0xC7, 0xB0, 0xD6, 0xC3, 0xD7, 0xF3, 0x0C}), "MS_Mode_File"));
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    CString name, signature;
    ar >> name >> signature;
    EXPECT_EQ(name, "前置左");
    EXPECT_EQ(signature, "MS_Mode_File");
}

TEST(CArchive, EndOfFileThrowsAfterTheEarlierBytesAreInPlace)
{
    // The int uses four of the five bytes, leaving one for a read of four.
    CMemFile file(B({1, 0, 0, 0, 0xAB}));
    CArchive ar(&file, CArchive::load);
    int first = 0;
    ar >> first;
    EXPECT_EQ(first, 1);
    BYTE block[4] = {0, 0, 0, 0};
    try {
        ar.ReadExactly(block, 4);
        FAIL() << "no end of file";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    // The one available byte was delivered before the exception, so a caller can find a partly
    // filled block after a failure.
    EXPECT_EQ(block[0], 0xAB);
    // Read reports the end through its count, while ReadExactly and the operators throw.
    EXPECT_EQ(ar.Read(block, 4), 0u);
    BYTE b;
    EXPECT_THROW(ar >> b, CArchiveException);
}

TEST(CArchive, DamagedStringLengthsAreRefused)
{
    // The first length reads as 0xFFFFFFF0. It must end as endOfFile; a failed allocation would
    // throw a type that the handler below does not catch.
    struct Case {
        Bytes bytes;
        int cause;
    } cases[] = {
        {B({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a'}), CArchiveException::endOfFile},  // 4 GB claimed
        {B({0x05, 'a', 'b'}), CArchiveException::endOfFile},
        {B({0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00}), CArchiveException::badSchema},  // wide string
        {B({0xFF, 0x01}), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CMemFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        CString s("kept");
        try {
            ar >> s;
            ADD_FAILURE() << "accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
        // The target string keeps its old value when loading fails.
        EXPECT_EQ(s, "kept");
    }
}

TEST(CArchive, ACountedLengthOverTheLimitIsRefusedBeforeItsBytesAreRead)
{
    // The limit passed below is 64 and is inclusive: 64 bytes are accepted, 65 are refused.
    const struct {
        Bytes bytes;
        bool accepted;
    } cases[] = {
        {Concat(B({64}), std::string(64, 's')), true},
        {Concat(B({65}), std::string(65, 's')), false},
        {Concat(B({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40}), std::string(70000, 's')), false},  // 1 GB claimed
    };
    for (const auto& c : cases) {
        CMemFile file(c.bytes);
        CArchive ar(&file, CArchive::load, 4096);
        try {
            EXPECT_EQ(ar.ReadCountedBytes(64).size(), 64u);
            EXPECT_TRUE(c.accepted);
        } catch (const CArchiveException& e) {
            EXPECT_FALSE(c.accepted);
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            // Flushing a loading archive moves the file back to the first byte not yet consumed.
            // The position then covers just the length prefix, at most 7 bytes, and not the
            // read-ahead of the 4096-byte buffer.
            ar.Flush();
            EXPECT_LT(file.GetPosition(), 16u) << "the claimed bytes were read";
        }
    }
}

TEST(CArchive, SmallBuffersAndFilePositions)
{
    CMemFile file;
    {
        // A 16-byte buffer holds four ints, so writing 100 of them empties it many times.
        CArchive ar(&file, CArchive::store, 16);
        for (int i = 0; i < 100; ++i)
            ar << i;
        ar.Close();
    }
    ASSERT_EQ(file.GetLength(), 400u);
    // Writing left the file position at the end.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 16);
    int sum = 0;
    // 50 ints are 200 bytes, which is not a multiple of 16, so reading stops in the middle of a
    // buffer. Close has to hand the unread part back for the position to be 200.
    for (int i = 0, v = 0; i < 50; ++i) {
        ar >> v;
        sum += v;
    }
    EXPECT_EQ(sum, 49 * 50 / 2);
    ar.Close();
    EXPECT_EQ(file.GetPosition(), 200u);  // the file is where the archive stopped
}

TEST(CArchive, DirectionIsEnforced)
{
    // Four bytes are enough for an int, so a failure here comes from the direction and not from
    // the end of the file.
    CMemFile file(B({1, 2, 3, 4}));
    CArchive loading(&file, CArchive::load);
    EXPECT_FALSE(loading.IsStoring());
    try {
        loading << 1;
        FAIL();
    } catch (const CArchiveException& e) {
        // The cause names what the archive allows: storing into a loading archive gives readOnly,
        // and loading from a storing one gives writeOnly.
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    CMemFile out;
    CArchive storing(&out, CArchive::store);
    int v;
    try {
        storing >> v;
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
}

TEST(CArchive, ModeFileOnDiskWithTheDocumentsLayout)
{
    TempFolder folder;
    const CString path = folder.Path("pos.dat_d");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString("MS_Mode_File") << BYTE{2};
        const BYTE delays[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        ar.Write(delays, 12);
    }  // archive first, then the file: both complete on an ordinary scope end
    const std::string content = folder.ReadText("pos.dat_d");
    // 1 length byte + 12 characters + 1 byte + 12 delays = 26.
    ASSERT_EQ(content.size(), 26u);
    // The hex escape ends before M, which is no hex digit, so the first byte is the length 12.
    EXPECT_EQ(content.substr(0, 13), std::string("\x0CMS_Mode_File"));
    EXPECT_EQ(content[13], 2);
    EXPECT_EQ(content[25], 12);
}
