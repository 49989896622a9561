/*
 * Checks that the array classes keep the MFC calling conventions over indexes, growth and return
 * values. Items copies an array into a vector so that whole contents can be compared after each
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/CArray.h"
#include "platform/core/CObArray.h"
#include "platform/core/CStringArray.h"

namespace {

std::vector<int> Items(const CArray<int, int>& a) { return std::vector<int>(a.begin(), a.end()); }

}  // namespace

TEST(CArray, GrowsInsertsAndRemovesInPlace)
{
    CArray<int, int> a;
    // The upper bound is the last valid index, so an empty array gives -1. Add returns the index
    // of the new item.
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(5), 0);
    EXPECT_EQ(a.Add(6), 1);
    a.SetAtGrow(4, 9);  // the gap is zero-filled
    EXPECT_EQ(Items(a), (std::vector<int>{5, 6, 0, 0, 9}));
    // The arguments are index, value and count: two 7s go in before the 6.
    a.InsertAt(1, 7, 2);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 7, 7, 6, 0, 0, 9}));
    // Removes three items from index 3: 6, 0 and 0.
    a.RemoveAt(3, 3);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 7, 7, 9}));
    a.InsertAt(6, 1);  // past the end: grows first
    EXPECT_EQ(Items(a), (std::vector<int>{5, 7, 7, 9, 0, 0, 1}));
    a.ElementAt(0) = 4;
    a[1] = 3;
    a.SetAt(2, 2);
    EXPECT_EQ(a.GetAt(0) + a.GetAt(1) + a.GetAt(2), 9);
    EXPECT_EQ(a.GetData()[3], 9);
    a.SetSize(2);
    EXPECT_EQ(Items(a), (std::vector<int>{4, 3}));
    EXPECT_EQ(a.GetCount(), 2);
}

TEST(CArray, CopyAppendAndInsertArray)
{
    CArray<int, int> a, b;
    a.Add(1);
    a.Add(2);
    b.Copy(a);
    // Append returns the old size, which is the index of the first appended item.
    EXPECT_EQ(b.Append(a), 2);
    EXPECT_EQ(Items(b), (std::vector<int>{1, 2, 1, 2}));
    // This overload takes a pointer and inserts the whole array between 1 and 2.
    a.InsertAt(1, &b);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 1, 2, 1, 2, 2}));
    // Copying an array onto itself must not empty it first.
    b.Copy(b);
    EXPECT_EQ(b.GetSize(), 4);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CArray, IndexesOutsideTheArrayThrow)
{
    CArray<int, int> a;
    a.SetSize(3);
    EXPECT_THROW(a.GetAt(3), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    // SetAt does not grow the array, unlike SetAtGrow.
    EXPECT_THROW(a.SetAt(5, 1), std::out_of_range);
    // Index 2 is valid, but a count of 2 reaches past the end.
    EXPECT_THROW(a.RemoveAt(2, 2), std::out_of_range);
    EXPECT_THROW(a.SetAtGrow(-1, 1), std::out_of_range);
    EXPECT_EQ(a.GetSize(), 3);
}

TEST(CObArray, HoldsPointersWithoutOwningThem)
{
    auto first = std::make_unique<CObArray>();
    auto second = std::make_unique<CStringArray>();
    {
        // The list is destroyed before its items are used again. The unique_ptrs own them, so a
        // list that deleted its items would free them twice.
        CObArray list;
        list.Add(first.get());
        list.Add(second.get());
        EXPECT_TRUE(list[1]->IsKindOf(RUNTIME_CLASS(CStringArray)));
        EXPECT_STREQ(list.GetRuntimeClass()->m_lpszClassName, "CObArray");
    }
    second->Add("Ready");
    EXPECT_EQ(second->GetAt(0), "Ready");
}
