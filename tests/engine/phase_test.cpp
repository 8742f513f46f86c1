// Phase equality: same kind, and for failed the same message.
#include <gtest/gtest.h>

#include "engine/build/phase.h"

namespace kestrune {
namespace {

TEST(Phase, EqualOnlyToTheSameKindAndMessage)
{
    // The two failed phases differ in their message alone, so the expectation i == j holds for
    // that pair only if the message takes part in the comparison.
    const Phase phases[] = {
        Phase::idle(), Phase::running(), Phase::done(), Phase::failed("a"), Phase::failed("b")};
    for (std::size_t i = 0; i < std::size(phases); ++i)
        for (std::size_t j = 0; j < std::size(phases); ++j)
            EXPECT_EQ(phases[i] == phases[j], i == j) << i << " vs " << j;
    EXPECT_EQ(Phase::failed("a"), Phase::failed("a"));
    EXPECT_EQ(Phase(), Phase::idle());
}

TEST(Phase, FailedCarriesItsMessageOthersNone)
{
    EXPECT_EQ(Phase::failed("line one\nline two").message(), "line one\nline two");
    // An empty message still makes a failed phase. The kind cannot be told from message() being
    // empty, since done gives the same empty text.
    EXPECT_TRUE(Phase::failed("").isFailed());
    EXPECT_EQ(Phase::done().message(), "");
    EXPECT_EQ(kindName(Phase::failed("x").kind()), "failed");
    EXPECT_EQ(kindName(Phase::idle().kind()), "idle");
}

}  // namespace
}  // namespace kestrune
