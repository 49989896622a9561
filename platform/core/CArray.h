#pragma once
// Growable array in the class library's style, over std::vector. Indexes are
// checked: an index outside the array throws std::out_of_range instead of
// reading or writing past the elements.

#include <stdexcept>
#include <vector>

#include "platform/core/RuntimeClass.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    // Not copyable, as in the class library: copy with Copy().
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero for plain types); growBy is a
    // tuning hint of the class library that std::vector makes unnecessary.
    void SetSize(int newSize, int growBy = -1)
    {
        (void)growBy;
        m_items.resize(static_cast<size_t>(newSize > 0 ? newSize : 0));
    }
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(int index) const { return m_items.at(Checked(index)); }
    TYPE& GetAt(int index) { return m_items.at(Checked(index)); }
    void SetAt(int index, ARG_TYPE element) { m_items.at(Checked(index)) = element; }
    TYPE& ElementAt(int index) { return m_items.at(Checked(index)); }
    const TYPE& ElementAt(int index) const { return m_items.at(Checked(index)); }
    const TYPE& operator[](int index) const { return GetAt(index); }
    TYPE& operator[](int index) { return GetAt(index); }

    const TYPE* GetData() const { return m_items.data(); }
    TYPE* GetData() { return m_items.data(); }

    // Grows the array as needed so that index exists, then sets it.
    void SetAtGrow(int index, ARG_TYPE element)
    {
        if (static_cast<int>(Checked(index)) >= GetSize())
            SetSize(index + 1);
        SetAt(index, element);
    }
    // Returns the index of the new element.
    int Add(ARG_TYPE element)
    {
        m_items.push_back(element);
        return GetUpperBound();
    }
    // Returns the index of the first appended element.
    int Append(const CArray& source)
    {
        const int first = GetSize();
        m_items.insert(m_items.end(), source.m_items.begin(), source.m_items.end());
        return first;
    }
    void Copy(const CArray& source)
    {
        if (&source != this)
            m_items = source.m_items;
    }

    // Inserting past the end grows the array first, as the class library does.
    void InsertAt(int index, ARG_TYPE element, int count = 1)
    {
        if (static_cast<int>(Checked(index)) > GetSize())
            SetSize(index);
        m_items.insert(m_items.begin() + Checked(index), static_cast<size_t>(count > 0 ? count : 0), element);
    }
    void InsertAt(int startIndex, const CArray* source)
    {
        if (static_cast<int>(Checked(startIndex)) > GetSize())
            SetSize(startIndex);
        m_items.insert(m_items.begin() + Checked(startIndex), source->m_items.begin(), source->m_items.end());
    }
    void RemoveAt(int index, int count = 1)
    {
        if (count < 0 || Checked(index) + static_cast<size_t>(count) > m_items.size())
            throw std::out_of_range("CArray::RemoveAt outside the array");
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    // Range-for over the elements.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static size_t Checked(int index)
    {
        if (index < 0)
            throw std::out_of_range("CArray index below zero");
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> m_items;
};
