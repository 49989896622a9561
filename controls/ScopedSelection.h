#pragma once
// Selects a drawing object into a context for one scope, then selects back
// the one that was there before. Declare it after the object it selects.

#include "platform/ui/CDC.h"

template <class Object>
class ScopedSelection {
public:
    ScopedSelection(CDC& dc, Object* object) : m_dc(dc), m_previous(dc.SelectObject(object)) {}
    ~ScopedSelection() { m_dc.SelectObject(m_previous); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    CDC& m_dc;
    Object* m_previous;
};
