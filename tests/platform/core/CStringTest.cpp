/*
 * Pins down CString on short texts: formatting, slicing, searching, trimming, case and direct
 * buffer access. Lengths and positions count bytes, and out-of-range slices give shortened or
 * empty text instead of an error.
 */
#include <gtest/gtest.h>

#include "platform/core/CString.h"

TEST(CString, FormatsWithPrintfRules)
{
    CString s;
    s.Format("%0.1fdB %d %s", -60.0, 7, "x");
    EXPECT_EQ(s, "-60.0dB 7 x");
    s.AppendFormat("%03d", 5);
    EXPECT_EQ(s, "-60.0dB 7 x005");
    EXPECT_EQ(CString::Formatted("%04d%02d", 2026, 3), "202603");
}

TEST(CString, SlicesClampToTheText)
{
    const CString s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Mid(2), "cdef");
    EXPECT_EQ(s.Mid(2, 2), "cd");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Right(3), "def");
    EXPECT_EQ(s.Right(-1), "");
    EXPECT_EQ(s.GetAt(9), '\0');
}

TEST(CString, FindsTrimsAndReplaces)
{
    CString s("  a.b.c  ");
    EXPECT_EQ(s.Find('.'), 3);
    // The search starts at 4, past the first dot, but the result still counts from the start of
    // the text.
    EXPECT_EQ(s.Find('.', 4), 5);
    EXPECT_EQ(s.Find("c"), 6);
    EXPECT_EQ(s.Find("z"), -1);
    EXPECT_EQ(s.ReverseFind('.'), 5);
    s.Trim();
    EXPECT_EQ(s, "a.b.c");
    EXPECT_EQ(s.Replace(".", "::"), 2);
    EXPECT_EQ(s, "a::b::c");
    EXPECT_EQ(s.Remove(':'), 4);
    EXPECT_EQ(s, "abc");
    CString t("xxhixx");
    t.Trim("x");
    EXPECT_EQ(t, "hi");
}

TEST(CString, CaseAndComparison)
{
    CString s("Ab中");
    CString upper = s;
    upper.MakeUpper();
    EXPECT_EQ(upper, "AB中");  // multi-byte characters untouched
    EXPECT_EQ(s.CompareNoCase("aB中"), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
    EXPECT_EQ(CString("中").GetLength(), 3);  // bytes of UTF-8
}

TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(8);
    p[0] = 'o';
    p[1] = 'k';
    p[2] = '\0';
    // Called without a length, this takes the text up to the NUL written above, so the length
    // becomes 2 and not the 8 requested.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "ok");
    EXPECT_EQ(s.GetLength(), 2);
}
