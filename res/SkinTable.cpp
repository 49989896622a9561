/*
 * Joins the rows of the window groups into one table on first use and answers lookups by resource
 * id from it. A lookup scans in table order and returns a pointer to the row, which the caption
 * function takes with the same id to pick the text.
 */
#include "res/SkinTable.h"

#include <string_view>
#include <vector>

#include "res/SkinGroups.h"

namespace {

// One line per window; a new window adds its rows file here.
std::vector<SkinBitmap> JoinGroups()
{
    std::vector<SkinBitmap> rows;
    for (const auto group : {
             skin::MainViewSkins(),
             skin::PageSkins(),
             skin::StartScreenSkins(),
             skin::OutputPageSkins(),
             skin::CloudSkins(),
             skin::DelayManagerSkins(),
             skin::EffectPageSkins(),
             skin::PresetRecallSkins(),
             skin::SystemWindowSkins(),
             skin::MusicPageSkins(),
         })
        rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

constexpr SkinCursor kCursors[] = {
    {213, SkinCursorShape::Hand},  // the program's hand over skinned buttons and links
};

// The lower bound comes first because the unsigned subtraction would wrap for a smaller id. Row
// 451 with count 10 holds 451 to 460; for 461 the difference is 10 and fails.
bool Holds(const SkinBitmap& row, UINT id)
{
    return id >= row.id && id - row.id < static_cast<UINT>(row.count);
}

// If two runs overlap, the first match wins, so the group order in JoinGroups decides.
const SkinBitmap* Find(UINT id, bool icon)
{
    for (const SkinBitmap& row : SkinTable())
        if ((row.kind == SkinKind::Icon) == icon && Holds(row, id))
            return &row;
    return nullptr;
}

}  // namespace

std::span<const SkinBitmap> SkinTable()
{
    // Never changed once built, so pointers from Find stay valid.
    static const std::vector<SkinBitmap> rows = JoinGroups();
    return rows;
}

const SkinBitmap* FindSkinBitmap(UINT id) { return Find(id, false); }

const SkinBitmap* FindSkinIcon(UINT id) { return Find(id, true); }

const SkinCursor* FindSkinCursor(UINT id)
{
    for (const SkinCursor& cursor : kCursors)
        if (cursor.id == id)
            return &cursor;
    return nullptr;
}

namespace {

std::string_view InLanguage(const SkinCaption& caption, bool chinese)
{
    const std::string_view text = chinese ? caption.chinese : caption.english;
    return text.empty() ? std::string_view(chinese ? caption.english : caption.chinese) : text;
}

}  // namespace

std::string SkinLabelText(const SkinLabel& label, bool chinese) { return std::string(InLanguage(label.text, chinese)); }

std::string SkinCaptionText(const SkinBitmap& row, UINT id, bool chinese)
{
    std::string_view text = InLanguage(row.caption, chinese);
    // A run's caption lists one text per id; a single text serves them all.
    if (text.find('|') == std::string_view::npos)
        return std::string(text);
    // Drops one text per preceding id: for 8102 in the Chinese run from 8100 two go, leaving 高电平
    // in front. A list too short yields an empty string.
    for (UINT index = id - row.id; index > 0; --index) {
        const auto bar = text.find('|');
        if (bar == std::string_view::npos)
            return std::string();
        text.remove_prefix(bar + 1);
    }
    return std::string(text.substr(0, text.find('|')));
}
