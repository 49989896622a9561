// The effect page as a person types into it: each field a click reaches
// takes the focus and the keys typed, although the page takes the focus
// itself on every press.

#include <gtest/gtest.h>

#include "tests/editors/EffectPageFixture.h"
#include "tests/support/PersonInput.h"

namespace {

TEST_F(EffectPageTest, EveryFieldAClickReachesTakesTyping)
{
    EXPECT_FALSE(person::WritableEdits(Page()).empty());
    EXPECT_TRUE(person::EditsRefusingTyping(Page()).empty());
}

}  // namespace
