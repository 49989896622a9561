// The system settings page's template: only the limiters of the five main
// outputs show; every other control exists, once, hidden.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "res/SystemPageTemplate.h"

namespace {

std::set<int> ShownIds()
{
    // Four single ids plus six columns of five: base 5620 gives 5620 to 5624, so the set holds 34
    // ids.
    std::set<int> ids = {5610, 5600, 5601, 5602};
    for (int i = 0; i < 5; ++i)
        for (int base : {2271, 5620, 5650, 5630, 5660, 5640})
            ids.insert(base + i);
    return ids;
}

TEST(SystemPageTemplateTest, OnlyTheFiveLimiterColumnsShow)
{
    const DialogTemplate* t = FindDialogTemplate(IDD_SYSTEM_PAGE);
    ASSERT_NE(t, nullptr);
    const std::set<int> shown = ShownIds();
    std::set<int> seen;
    for (const DialogControl& c : t->controls) {
        // Controls with id -1 are skipped because several may share that id, which the check for
        // duplicates would report.
        if (c.id == -1)
            continue;
        EXPECT_TRUE(seen.insert(c.id).second) << "twice: " << c.id;
        // Compared both ways: a listed id without WS_VISIBLE fails, and so does an unlisted one
        // that has it.
        EXPECT_EQ((c.style & WS_VISIBLE) != 0, shown.count(c.id) == 1) << c.id;
    }
    // The first five are each a column's base + 5, such as 5625, one past the ids that ShownIds
    // adds.
    const int hiddenIds[] = {5625, 5635, 5645, 5655, 5665, 5603, 5605, 5611, 5615, 9136, 9137, 2061, 2062, 1913, 1900,
                             1897, 1912, 5670, 5685, 9130, 9135, 1911, 2063, 2059, 2060, 1898, 1003, 1899, 1004, 1915};
    for (int id : hiddenIds)
        EXPECT_EQ(seen.count(id), 1u) << "missing: " << id;
}

TEST(SystemPageTemplateTest, ListsAndThePasswordEditAreAsTheHandlersExpect)
{
    const DialogTemplate* t = FindDialogTemplate(IDD_SYSTEM_PAGE);
    ASSERT_NE(t, nullptr);
    // An id that is not found yields a default control, so the checks below fail instead of
    // reading past the controls.
    auto find = [t](int id) {
        for (const DialogControl& c : t->controls)
            if (c.id == id)
                return c;
        return DialogControl{};
    };
    struct Case {
        int id;
        size_t count;
        const char* first;
        const char* last;
    };
    const Case lists[] = {{2063, 4, "Main", "Bluetooth"}, {9132, 3, "L", "L+R"}, {5640, 6, "Atk * 2", "Atk * 32"}};
    for (const Case& c : lists) {
        const DialogControl control = find(c.id);
        // ASSERT, not EXPECT: the test must end here on a wrong count, before front() and back()
        // touch a list that may be empty.
        ASSERT_EQ(control.items.size(), c.count) << c.id;
        EXPECT_STREQ(control.items.front(), c.first);
        EXPECT_STREQ(control.items.back(), c.last);
    }
    EXPECT_NE(find(1004).style & ES_PASSWORD, 0u);
}

}  // namespace
