#pragma once
// The document: the one record of the whole device for the run.

#include <memory>

#include "model/KTV_Data.h"
#include "platform/ui/CDocument.h"

class CRT6600Doc : public CDocument {
    DECLARE_DYNCREATE(CRT6600Doc)
public:
    CRT6600Doc();
    ~CRT6600Doc() override;

    CKTV_Data* GetData() const { return m_data.get(); }

private:
    std::unique_ptr<CKTV_Data> m_data;
};
