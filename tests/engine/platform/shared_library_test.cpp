/*
 * Checks that SharedLibrary reports itself complete only while the library and each function asked
 * for were found, and that OpenedOnce hands out a struct of such functions once, or null.
 */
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
    // One failed lookup is enough to make the library incomplete, although it opened and cos was
    // found.
    EXPECT_EQ(maths.Need<void()>("no_such_function"), nullptr);
    EXPECT_FALSE(maths.IsComplete());

    SharedLibrary missing("libno-such-library.so.1");
    EXPECT_FALSE(missing.IsComplete());
    EXPECT_EQ(missing.Need<double(double)>("cos"), nullptr);
}

struct Maths {
    // Members are initialised in the order of declaration, so the library must stand before the
    // pointers looked up in it.
    SharedLibrary library{"libm.so.6"};
    double (*cosine)(double) = library.Need<double(double)>("cos");
};

struct MathsMissingAFunction {
    SharedLibrary library{"libm.so.6"};
    double (*cosine)(double) = library.Need<double(double)>("cos");
    void (*missing)() = library.Need<void()>("no_such_function");
};

TEST(SharedLibrary, FunctionsAreOpenedOnceAndOnlyWhenAllAreThere) {
    const Maths* maths = OpenedOnce<Maths>();
    ASSERT_NE(maths, nullptr);
    EXPECT_EQ(maths, OpenedOnce<Maths>());
    EXPECT_EQ(maths->cosine(0.0), 1.0);
    EXPECT_EQ(OpenedOnce<MathsMissingAFunction>(), nullptr);
}

}  // namespace
}  // namespace engine
