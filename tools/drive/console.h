#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/game_state.h"
#include "drive/player/player.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace tolvane::drive {

class Driver;

/// The driver's commands as text: a line in, a line of JSON out. docs/driver.md lists them.
class Console {
public:
    explicit Console(Driver& driver);

    /// Starts the game. Returns nothing, or the answer that says why it does not start.
    std::optional<std::string> Start();
    /// Never throws: what goes wrong is in the answer.
    std::string Run(std::string_view line);

private:
    std::string Answer(Json answer, const Json& fields);
    /// Returns the fields of the answer, if it has any.
    Json Dispatch(std::string_view command, const std::string& arguments);

    Driver& driver_;
    engine::Random monkeyRandom_;
    Player player_;
};

/// Reads "540x1170". Throws std::runtime_error for anything else.
engine::Vec2 ParseScreenSize(const std::string& text);

}  // namespace tolvane::drive
