#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace tolvane::fuzz {

/// The contents of one file, and that file's name.
struct Input {
    std::string name;
    std::string bytes;
};

/// The files of a player's folder, by name.
using Home = std::map<std::string, std::string>;

/// One reader under test. An exception that leaves Read or Play is a finding, as a crash or a hang is.
class Target {
public:
    virtual ~Target() = default;

    virtual std::vector<Input> Seeds() const = 0;
    /// Changes values and keeps the format, so that the result mostly gets past the reader.
    virtual void MutateValues(std::string& bytes, engine::Random& random) const;
    /// Runs the reader alone. False when it refuses the input in the way that it should.
    virtual bool Read(const Input& input) = 0;
    virtual bool CanPlay() const { return true; }
    /// Starts the real game on the input and plays a little. False when the game refuses the input.
    virtual bool Play(const Input&) { return false; }
};

/// "save", "table", "world", "preferences" or "text". The homes hold sound saves; `scratch` is the target's to fill.
std::unique_ptr<Target> MakeTarget(const std::string& name, const std::vector<Home>& homes,
                                   const std::filesystem::path& scratch);

}  // namespace tolvane::fuzz
