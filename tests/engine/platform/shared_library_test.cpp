#include "engine/platform/shared_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace engine {
namespace {

TEST(SharedLibrary, IsCompleteOnlyWhenItOpensWithEveryFunctionAskedFor) {
    SharedLibrary zlib("libz.so.1");
    const auto version = zlib.Need<decltype(zlibVersion)>("zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version(), zlibVersion());
    EXPECT_TRUE(zlib.IsComplete());
    EXPECT_EQ(zlib.Need<void()>("no_such_function"), nullptr);
    EXPECT_FALSE(zlib.IsComplete());

    SharedLibrary missing("libno-such-library.so.1");
    EXPECT_FALSE(missing.IsComplete());
    EXPECT_EQ(missing.Need<decltype(zlibVersion)>("zlibVersion"), nullptr);
}

}  // namespace
}  // namespace engine
