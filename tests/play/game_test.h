#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace tolvane {

/// The real game, newly installed and started, on a disk in memory. Any error that it logs fails the test, unless the
/// test has taken it with `game.TakeErrors()`. The managers are there to be called as well as tapped.
class GameTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    void TearDown() override {
        game.Kill();
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "The game logged errors";
    }

    MemoryFiles disk;
    drive::Driver game{disk};
};

/// For tests that prepare `disk` or `game.options` before they call `game.Start()`.
class UnstartedGameTest : public GameTest {
protected:
    void SetUp() override {}
};

}  // namespace tolvane
