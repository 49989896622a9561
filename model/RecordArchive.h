#pragma once
// The archive form that the effect and the music record share: the name as
// a string, 32-bit values in a fixed order, then the equaliser set.

#include <array>
#include <cstddef>

#include "model/KTVEQ.h"
#include "model/ModelLock.h"
#include "platform/core/CArchive.h"

// Loading reads everything before it changes anything, so that a short
// archive throws and leaves the record as it was.
template <std::size_t N>
void SerializeNameValuesAndSet(CArchive& ar, CString& name, const std::array<int*, N>& values, CKTVEQ& eq)
{
    if (ar.IsStoring()) {
        ar << name;
        for (const int* value : values) ar << *value;
        eq.Serialize(ar);
        return;
    }
    CString loadedName;
    std::array<int, N> loaded;
    ar >> loadedName;
    for (int& value : loaded) ar >> value;
    const CModelLock lock;
    eq.Serialize(ar);
    name = loadedName;
    for (std::size_t i = 0; i < N; ++i) *values[i] = loaded[i];
}
