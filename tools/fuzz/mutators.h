#pragma once

#include <string>
#include <string_view>

#include "engine/math/random.h"

namespace tolvane::fuzz {

/// An index below `size`, which is not 0.
std::size_t AnyIndex(engine::Random& random, std::size_t size);

template <class List>
auto& Pick(engine::Random& random, List& list) {
    return list[AnyIndex(random, std::size(list))];
}

/// Flips, inserts, drops or repeats bytes, or splices in some of `other`, with no regard for the format.
void MutateBytes(std::string& bytes, std::string_view other, engine::Random& random);
/// Puts extreme numbers in the place of numbers and other words in the place of words; drops or repeats lines.
void MutateText(std::string& text, engine::Random& random);
/// Changes a few values of a save's decrypted contents, mostly within their type.
void MutateSave(std::string& payload, engine::Random& random);

}  // namespace tolvane::fuzz
