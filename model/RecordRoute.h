#pragma once
// A list of channel records of one kind, in the order of their blocks. It
// owns its records and deletes them with itself.

#include "platform/core/CArchive.h"
#include "platform/core/CObArray.h"

template <class Record, class Block>
class CRecordRoute : public CObArray {
public:
    ~CRecordRoute() override { DeleteAll(); }

    // nullptr outside the list.
    Record* GetRecord(int index) const
    {
        return index >= 0 && index < GetSize() ? static_cast<Record*>(GetAt(index)) : nullptr;
    }
    Record& AddRecord()
    {
        auto* record = new Record;
        Add(record);
        return *record;
    }
    void UnpackAt(int index, const Block& block) { GetRecord(index)->UnpackAll(block); }
    void SetAllDirty(int pending)
    {
        for (int i = 0; i < GetSize(); ++i) GetRecord(i)->SetAllDirty(pending);
    }
    // The records back to back, nothing of the list itself.
    void Serialize(CArchive& ar) override
    {
        for (int i = 0; i < GetSize(); ++i) GetRecord(i)->Serialize(ar);
    }
    void DeleteAll()
    {
        for (int i = 0; i < GetSize(); ++i) delete GetRecord(i);
        RemoveAll();
    }
};
