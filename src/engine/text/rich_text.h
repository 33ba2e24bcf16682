#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace engine {

/// A text with its tags worked out: each character with the look that they give it.
struct RichText {
    struct Look {
        float size = 0;
        std::optional<Color> color;
        float alpha = 1;
        bool outlined = false;
        bool struck = false;
        /// An index into `links`, or -1.
        int link = -1;
    };

    struct Character {
        enum class Kind { Letter, Picture, Gap };

        Kind kind = Kind::Letter;
        char32_t letter = 0;
        Look look;
        /// Null for a picture that is unknown.
        const Sprite* picture = nullptr;
        float gap = 0;
    };

    std::vector<Character> characters;
    std::vector<std::string> links;

    /// Never fails: what is not a well-formed tag stays as text. With `readTags` off, everything does.
    static RichText Parse(std::string_view markup, float size, bool readTags = true);
    std::string PlainText() const;
};

}  // namespace engine
