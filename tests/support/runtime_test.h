#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/scene/runtime.h"

namespace engine {

/// A test with an empty running scene. Logged errors fail it, unless it takes them.
class RuntimeTest : public testing::Test {
protected:
    /// A power of two, so that sums of frames are exact.
    static constexpr float Frame = 1.0f / 16;

    RuntimeTest() {
        previousListener_ = Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Error) errors_.emplace_back(line);
        });
    }
    ~RuntimeTest() override {
        Log::SetListener(previousListener_);
        EXPECT_THAT(errors_, testing::IsEmpty());
    }

    void Step(int frames = 1) {
        while (frames-- > 0) runtime.Step(Frame);
    }
    void Play(float seconds) { Step(CeilToInt(seconds / Frame)); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    Runtime runtime;

private:
    std::vector<std::string> errors_;
    Log::Listener previousListener_;
};

}  // namespace engine
