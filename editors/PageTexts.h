#pragma once
// The band pages' texts: a control's text in both languages, and the list
// items of the current language.

#include <functional>
#include <span>

#include "model/LanguageText.h"
#include "platform/core/CString.h"

class CFontStatic;
class CXPButton;
class CWnd;

struct ControlText {
    int id;
    LanguageText text;
};

// A styled caption takes its text as the caption draws it, any other control
// as its window text. caption(id): the page's caption with that id, or null.
void ApplyControlTexts(CWnd& page, std::span<const ControlText> texts,
                       const std::function<CFontStatic*(int)>& caption);

// The items of the current language.
template <size_t N>
std::span<const char* const> PickItems(const char* const (&chinese)[N], const char* const (&english)[N])
{
    return g_langChinese ? std::span<const char* const>(chinese) : std::span<const char* const>(english);
}

// The lists the band pages share, in the current language.
std::span<const char* const> PolarityItems();      // Pol+, Pol-
std::span<const char* const> FamilyItems();        // the three crossover families
std::span<const char* const> BandTypeItems();      // peak, low and high shelves of 6 and 12 dB

// "均衡 n" or "EQ n" for band b.
CString BandTitle(int band);

// A page's POL button takes the strip's polarity faces, normal or inverted,
// with the current language's text.
void ShowPolarityFaces(CXPButton& button);
