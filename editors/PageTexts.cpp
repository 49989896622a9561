/*
 * Picks the texts, list items and button faces of the band pages by the current language. Language
 * is read at each call, so a page must ask again after a switch.
 */
#include "editors/PageTexts.h"

#include "controls/FontStatic.h"
#include "controls/XPButton.h"

void ApplyControlTexts(CWnd& page, std::span<const ControlText> texts,
                       const std::function<CFontStatic*(int)>& caption)
{
    for (const ControlText& t : texts) {
        if (CFontStatic* styled = caption(t.id))
            styled->SetText(t.text.Pick());
        else
            page.SetDlgItemText(t.id, t.text.Pick());
    }
}

namespace {

// Both languages keep the same order, because an item's position, not its text, is what the list
// handlers store.
constexpr const char* kPolarityZh[] = {"正相", "反相"};
constexpr const char* kPolarityEn[] = {"Pol+", "Pol-"};
constexpr const char* kFamiliesZh[] = {"宁克", "贝塞尔", "巴特沃斯"};
constexpr const char* kFamiliesEn[] = {"Link_Ril", "Bessel", "Butter_W"};
constexpr const char* kBandTypesZh[] = {"参量", "低架/6", "低架/12", "高架/6", "高架/12"};
constexpr const char* kBandTypesEn[] = {"PEQ", "Lo/6dB", "Lo/12dB", "Hi/6dB", "Hi/12dB"};

}  // namespace

std::span<const char* const> PolarityItems() { return PickItems(kPolarityZh, kPolarityEn); }
std::span<const char* const> FamilyItems() { return PickItems(kFamiliesZh, kFamiliesEn); }
std::span<const char* const> BandTypeItems() { return PickItems(kBandTypesZh, kBandTypesEn); }

CString BandTitle(int band)
{
    CString title;
    // Bands count from 0 and titles from 1, so band 0 reads "EQ 1".
    title.Format("%s%d", g_langChinese ? "均衡 " : "EQ ", band + 1);
    return title;
}

void ShowPolarityFaces(CXPButton& button)
{
    // Each language has four bitmaps in a row: 3324..3327 for Chinese, 3320..3323 for English.
    const UINT inverted = g_langChinese ? 3324 : 3320;
    button.SetBitmaps(inverted, inverted + 3, inverted + 3, inverted + 2, inverted + 1, inverted + 1);
}
