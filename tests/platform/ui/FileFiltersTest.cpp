// Filters as the program writes them, well-formed or not, become working
// name filters; initial names split into where to start and what to show.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/FileFilters.h"
#include "platform/ui/FileStart.h"

namespace {

// Parses a filter string and returns the Qt text of each entry in order, so that a whole list can
// be compared at once.
std::vector<CString> QtFilters(const char* filter)
{
    std::vector<CString> texts;
    for (const NameFilter& parsed : ParseFileFilter(filter))
        texts.push_back(parsed.QtFilter());
    return texts;
}

}  // namespace

TEST(FileFilters, EachFormTheProgramUsesGivesAWorkingList)
{
    struct Case {
        const char* filter;
        std::vector<CString> expected;
    };
    // An entry without a pattern still has to work: ".dat_d" gains a star, "*.bin" serves as its
    // own pattern, and "Everything" shows all files. Semicolons between patterns become blanks,
    // "*.*" becomes "*" so that names without a dot match too, and a single closing bar is enough.
    const Case cases[] = {
        {"*.bin||", {"*.bin (*.bin)"}},
        {"*.jsah|", {"*.jsah (*.jsah)"}},
        {".dat_d||", {".dat_d (*.dat_d)"}},
        {"*.dat_d||", {"*.dat_d (*.dat_d)"}},
        {"(*.jssh,*.jsah)|*.jssh;*.jsah|*.*|*.*||", {"(*.jssh,*.jsah) (*.jssh *.jsah)", "*.* (*)"}},
        {"(*.bmp *.jpg *jpeg)|*.bmp;*.jpg;*jpeg|*.*|*.*||", {"(*.bmp *.jpg *jpeg) (*.bmp *.jpg *jpeg)", "*.* (*)"}},
        {"Excel(*.xls)|*.xls||", {"Excel(*.xls) (*.xls)"}},
        {"Everything||", {"Everything (*)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFilters(c.filter), c.expected) << c.filter;
    // The literal's own terminator supplies the second zero byte that ends the list.
    EXPECT_EQ(BarsFromNulFilter("Excel(*.xls)\0*.xls\0"), "Excel(*.xls)|*.xls||");
    EXPECT_EQ(BarsFromNulFilter(nullptr), "");
}

TEST(FileFilters, AWildcardInitialNameIsTheStartFolderAndFilter)
{
    FileStart start = SplitInitialName("C:\\dsp\\DataFile\\*.bin", "");
    EXPECT_EQ(start.folder, "C:/dsp/DataFile");
    EXPECT_EQ(start.name, "");
    EXPECT_EQ(start.wildcard, "*.bin");
    start = SplitInitialName("/home/u/DataFile/preset.jssh", "");
    EXPECT_EQ(start.folder, "/home/u/DataFile");
    EXPECT_EQ(start.name, "preset.jssh");
    start = SplitInitialName("report.xls", "/tmp/Report");
    EXPECT_EQ(start.folder, "/tmp/Report");
    EXPECT_EQ(start.name, "report.xls");
    // A name that is a folder is where to start.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The path is joined again from its parts, which can double the slash: "/tmp" becomes "//tmp",
    // and the start folder must still come out as "/tmp".
    start = SplitInitialName(CString(folder.parent_path().string()) + "/" + CString(folder.filename().string()), "");
    EXPECT_EQ(start.folder, CString(folder.string()));
    EXPECT_EQ(start.name, "");

    // The wildcard picks the listed filter of that pattern, or comes first as its own.
    std::vector<NameFilter> filters = ParseFileFilter(".dat_d||");
    EXPECT_EQ(FilterForWildcard(filters, "*.dat_d"), 0);
    EXPECT_EQ(filters.size(), 1u);
    filters = ParseFileFilter("(*.jssh,*.jsah)|*.jssh;*.jsah|*.*|*.*||");
    // The wildcard is only the second pattern of the first filter, yet that filter is picked.
    EXPECT_EQ(FilterForWildcard(filters, "*.jsah"), 0);
    // No filter lists "*.bin", so the call inserts one at the front of the caller's list. Index 0
    // now means the new entry, and the older ones have moved up by one.
    EXPECT_EQ(FilterForWildcard(filters, "*.bin"), 0);
    EXPECT_EQ(filters.front().QtFilter(), "*.bin (*.bin)");
    // Without a wildcard there is nothing to pick, which -1 reports.
    EXPECT_EQ(FilterForWildcard(filters, ""), -1);
}

TEST(FileFilters, TheDefaultExtensionOnlyCompletesANameWithoutOne)
{
    EXPECT_EQ(WithDefaultExtension("/d/all", "jsah"), "/d/all.jsah");
    EXPECT_EQ(WithDefaultExtension("/d/all", ".jsah"), "/d/all.jsah");
    EXPECT_EQ(WithDefaultExtension("/d/all.jssh", "jsah"), "/d/all.jssh");
    // The dot in the folder name is not an extension: with an empty default nothing is added, and
    // with "jsah" the name is still completed.
    EXPECT_EQ(WithDefaultExtension("/d.v1/all", ""), "/d.v1/all");
    EXPECT_EQ(WithDefaultExtension("/d.v1/all", "jsah"), "/d.v1/all.jsah");
}
