// The hyperlink static: which texts it opens, through the layer's opener
// (a recorder here, never a real browser), and its hover look.

#include <gtest/gtest.h>

#include <vector>

#include "controls/ButtonBitmaps.h"
#include "controls/HyLink.h"
#include "platform/ui/ShellOpen.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

constexpr UINT kId = 1880;

// The link is bound 200 wide and 30 high at (10, 10) in its parent, so At(5, 5) lies on it and
// At(250, 5) past its right edge.
class HyLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(300, 100);
        Bind(link, parent, "Static", "", SS_NOTIFY, CRect(10, 10, 210, 40), kId);
        // The recorder captures this, so TearDown has to put the previous opener back before the
        // fixture is destroyed; otherwise a later click would call into a dead object.
        m_previous = SetShellOpener([this](const CString& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { SetShellOpener(m_previous); }

    void Click(const char* text)
    {
        link.SetWindowText(text);
        link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
        link.SendMessage(WM_LBUTTONUP, 0, At(5, 5));
        // Runs whatever the click queued, so that the caller sees its effect in opened.
        ProcessEvents();
    }

    COLORREF TextColor()
    {
        // The text is set first because PaintedText finds the drawn record by its text.
        link.SetWindowText("http://example.com/");
        return PaintedText(link, "http://example.com/").color;
    }

    ButtonParent parent;
    CHyLink link;
    std::vector<CString> opened;

private:
    ShellOpener m_previous;
};

}  // namespace

TEST(HyLinkAddress, OnlyWebAndMailAddressesAreOpened)
{
    // The upper-case scheme must pass too: the match ignores case.
    for (const char* text : {"http://example.com", "HTTPS://example.com/a?b=c", "mailto:someone@example.com"})
        EXPECT_TRUE(IsOpenableLink(text)) << text;
    // A scheme with nothing after it is refused, and so is a good address behind a leading space,
    // because the scheme must be the very start of the text.
    for (const char* text : {"", "http://", "mailto:", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com",
                             "/usr/bin/xterm", "www.example.com", " http://example.com", "C:\\Windows\\notepad.exe"})
        EXPECT_FALSE(IsOpenableLink(text)) << text;
}

TEST_F(HyLinkTest, AClickOpensAWebAddressThroughTheOpener)
{
    Click("https://example.com/help");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], CString("https://example.com/help"));
}

TEST_F(HyLinkTest, AClickOnAnyOtherTextOpensNothing)
{
    for (const char* text : {"file:///bin/sh", "/usr/bin/xterm", ""})
        Click(text);
    // One check covers the whole loop, since opened gathers the addresses of all three clicks.
    EXPECT_TRUE(opened.empty());
}

TEST_F(HyLinkTest, TheLinkTurnsRedWhileTheMouseIsOverItAndBlackWhenItLeaves)
{
    EXPECT_EQ(TextColor(), RGB(0, 0, 0));
    link.SendMessage(WM_MOUSEMOVE, 0, At(5, 5));
    EXPECT_TRUE(link.IsHover());
    EXPECT_EQ(CWnd::GetCapture(), &link);
    EXPECT_EQ(TextColor(), RGB(255, 0, 0));
    // A second move inside, with the capture already held, must not switch the hover off.
    link.SendMessage(WM_MOUSEMOVE, 0, At(5, 5));
    EXPECT_TRUE(link.IsHover());

    // Such a move reaches the link only through its capture, which it has to release here.
    link.SendMessage(WM_MOUSEMOVE, 0, At(250, 5));
    EXPECT_FALSE(link.IsHover());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(TextColor(), RGB(0, 0, 0));
}

TEST_F(HyLinkTest, TheLinkShowsTheProgramsHand)
{
    HCURSOR hand = nullptr;
    LoadHandCursor(hand);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(link.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(link.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), hand);
}
