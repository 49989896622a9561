/*
 * Checks that a class declared with the serial macros carries its name and schema number, knows
 * its base class, and can be found and created by name alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/RuntimeClass.h"

namespace {

class CSampleRecord : public CObject {
    DECLARE_SERIAL(CSampleRecord)
};
IMPLEMENT_SERIAL(CSampleRecord, CObject, 1)

}  // namespace

TEST(RuntimeClass, NamesSchemaAndCreation)
{
    CSampleRecord record;
    EXPECT_STREQ(record.GetRuntimeClass()->m_lpszClassName, "CSampleRecord");
    EXPECT_EQ(record.GetRuntimeClass()->m_wSchema, 1u);
    EXPECT_TRUE(record.IsKindOf(RUNTIME_CLASS(CObject)));
    const CRuntimeClass* byName = CRuntimeClass::FromName("CSampleRecord");
    ASSERT_EQ(byName, RUNTIME_CLASS(CSampleRecord));
    // CreateObject hands back a new heap object, so the unique_ptr takes it over and frees it.
    std::unique_ptr<CObject> created(byName->CreateObject());
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CSampleRecord)));
    EXPECT_EQ(CRuntimeClass::FromName("CNothing"), nullptr);
}
