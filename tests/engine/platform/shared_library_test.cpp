#include "engine/platform/shared_library.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SharedLibrary, IsCompleteOnlyWhenItOpensWithEveryFunctionAskedFor) {
    SharedLibrary maths("libm.so.6");
    const auto cosine = maths.Need<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(maths.IsComplete());
    EXPECT_EQ(maths.Need<void()>("no_such_function"), nullptr);
    EXPECT_FALSE(maths.IsComplete());

    SharedLibrary missing("libno-such-library.so.1");
    EXPECT_FALSE(missing.IsComplete());
    EXPECT_EQ(missing.Need<double(double)>("cos"), nullptr);
}

}  // namespace
}  // namespace engine
