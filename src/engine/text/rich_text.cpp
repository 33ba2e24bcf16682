/*
 * Turns markup into a flat list of characters, each carrying the look that applies to it.
 * RichText::Parse walks the markup from one "<" to the next: Tag::Parse splits what may be a tag,
 * and Parser::Apply changes the current look or adds a gap or a picture. What is not accepted as a
 * tag is kept as letters. Pictures are looked up while parsing, so RegisterInlineSprite has to run
 * before a text that uses its sprite is parsed.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "engine/text/right_to_left.h"

namespace engine {
namespace {

constexpr float MaxLength = 400;
// The closing bracket must lie within this many characters, so a stray "<" does not cause a search
// through the whole text.
constexpr std::size_t MaxTagLength = 256;

std::map<std::pair<std::string, std::string>, std::string>& InlineSprites() {
    static std::map<std::pair<std::string, std::string>, std::string> sprites;
    return sprites;
}

/// `<name=value key=value>`, with the values' quotes taken off.
struct Tag {
    // The views point into the markup, which must outlive the tag.
    std::string_view name;
    std::string_view value;
    std::map<std::string_view, std::string_view> attributes;

    // The first pair becomes name and value, later ones attributes: `sprite="Icons" name=wood`
    // gives the name sprite, the value Icons and the attribute name. A missing closing quote, an
    // empty key or text right behind a quoted value gives nullopt. An empty body gives a tag
    // without a name, which Apply refuses.
    static std::optional<Tag> Parse(std::string_view body) {
        Tag tag;
        for (bool first = true; !body.empty(); first = false) {
            const std::string_view key = body.substr(0, body.find_first_of("= "));
            body.remove_prefix(key.size());
            std::string_view value;
            if (body.starts_with("=\"")) {
                const std::size_t end = body.find('"', 2);
                if (end == std::string_view::npos) return std::nullopt;
                value = body.substr(2, end - 2);
                body.remove_prefix(end + 1);
            } else if (body.starts_with('=')) {
                // Without a space the count is huge, and substr cuts it to the rest of the body.
                value = body.substr(1, body.find(' ') - 1);
                body.remove_prefix(value.size() + 1);
            }
            if (key.empty() || (!body.empty() && !body.starts_with(' '))) return std::nullopt;
            if (!body.empty()) body.remove_prefix(1);
            if (first) {
                tag.name = key;
                tag.value = value;
            } else {
                tag.attributes[key] = value;
            }
        }
        return tag;
    }
};

std::optional<std::uint32_t> ParseHex(std::string_view text, std::size_t digits) {
    if (text.size() != digits + 1 || !text.starts_with('#')) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that is no hex digit, so only reaching the end proves
    // that all of them are.
    return std::from_chars(text.data() + 1, end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    // The named colours are softened to read well on both wood and parchment.
    static const std::map<std::string_view, std::uint32_t> named{
        {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff6450},    {"green", 0x7fdc52}, {"blue", 0x6aa8f0},
        {"yellow", 0xffd45e}, {"orange", 0xf7a04a}, {"purple", 0xb784dc}, {"grey", 0x999999}};
    if (const auto found = named.find(text); found != named.end()) return Color::FromHex(found->second);
    if (const auto rgb = ParseHex(text, 6)) return Color::FromHex(*rgb);
    // For "#ff000080" the shift leaves ff0000 as the colour, and the last byte gives 128 / 255,
    // about 0.5.
    if (const auto rgba = ParseHex(text, 8)) return Color::FromHex(*rgba >> 8, static_cast<float>(*rgba & 0xff) / 255);
    return std::nullopt;
}

/// Canvas units, or a share of the size as "1.5em" or "150%".
std::optional<float> ParseLength(std::string_view text, float size) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit(end, text.data() + text.size());
    if (error != std::errc() || (!unit.empty() && unit != "em" && unit != "%")) return std::nullopt;
    const float length = unit.empty() ? number : unit == "em" ? number * size : number * size / 100;
    // NaN, which from_chars can read, fails both comparisons and is refused too. At a size of 20,
    // "1.5em" and "150%" both give 30.
    return length >= 0 && length <= MaxLength ? std::optional(length) : std::nullopt;
}

// Holds the look for the next character and, for colours, sizes and outlines, a stack of the outer
// values that closing tags bring back.
class Parser {
public:
    Parser(RichText& text, float size) : text_(text), baseSize_(size) { look_.size = size; }

    void AddLetters(std::string_view letters) {
        for (const char32_t letter : ToCodePoints(letters)) {
            if (letter != U'\r') text_.characters.push_back({.letter = letter == U'\t' ? U' ' : letter, .look = look_});
        }
    }

    /// False when it is no tag that we know, or its value is bad.
    bool Apply(const Tag& tag) {
        if (tag.name == "color") return Open(look_.color, colors_, ParseColor(tag.value));
        // There is no closing tag for alpha; closing a colour makes the text opaque again.
        if (tag.name == "/color") return Close(look_.color, colors_), look_.alpha = 1, true;
        // Relative sizes refer to the base size, so nested ones do not multiply. AddGap measures
        // by the current size instead.
        if (tag.name == "size") return Open(look_.size, sizes_, ParseLength(tag.value, baseSize_));
        if (tag.name == "/size") return Close(look_.size, sizes_);
        if (tag.name == "font")
            return !tag.value.empty() && Open(look_.outlined, fonts_, std::optional(IsOutline(tag)));
        if (tag.name == "/font") return Close(look_.outlined, fonts_);
        if (tag.name == "s" || tag.name == "/s") return look_.struck = tag.name == "s", true;
        if (tag.name == "/link") return look_.link = -1, true;
        if (tag.name == "link") return OpenLink(tag.value);
        if (tag.name == "alpha") return SetAlpha(tag.value);
        if (tag.name == "space") return AddGap(tag.value);
        if (tag.name == "sprite") return AddPicture(tag);
        return false;
    }

private:
    using Character = RichText::Character;

    // Saves the current value for Close and sets the new one. Without a value nothing changes, and
    // the false return makes Parse show the tag as letters.
    template <class T, class Value>
    static bool Open(T& current, std::vector<T>& outer, const std::optional<Value>& value) {
        if (value) outer.push_back(std::exchange(current, *value));
        return value.has_value();
    }

    template <class T>
    static bool Close(T& current, std::vector<T>& outer) {
        // A closing tag with nothing to close still counts as known, so it vanishes from the text
        // instead of being shown.
        if (outer.empty()) return true;
        current = outer.back();
        outer.pop_back();
        return true;
    }

    static bool IsOutline(const Tag& tag) {
        const auto material = tag.attributes.find("material");
        return material != tag.attributes.end() && material->second.ends_with("Outline");
    }

    bool OpenLink(std::string_view id) {
        look_.link = static_cast<int>(text_.links.size());
        text_.links.emplace_back(id);
        return true;
    }

    bool SetAlpha(std::string_view value) {
        const std::optional<std::uint32_t> alpha = ParseHex(value, 2);
        if (alpha) look_.alpha = static_cast<float>(*alpha) / 255;
        return alpha.has_value();
    }

    bool AddGap(std::string_view value) {
        const std::optional<float> gap = ParseLength(value, look_.size);
        if (gap) text_.characters.push_back({.kind = Character::Kind::Gap, .letter = U' ', .look = look_, .gap = *gap});
        return gap.has_value();
    }

    // Takes a copy of the tag because operator[] adds an empty entry for a missing attribute.
    bool AddPicture(Tag tag) {
        if (tag.value.empty()) return false;
        const std::string_view index = tag.attributes["index"];
        // An index other than 0 takes the place of the name in the lookup. If the pair is not
        // registered, the asset's own name is tried as the sprite name.
        const std::string_view name = index.empty() || index == "0" ? tag.attributes["name"] : index;
        const auto found = InlineSprites().find({std::string(tag.value), std::string(name)});
        const Sprite* picture = Sprite::Find(found != InlineSprites().end() ? found->second : tag.value);
        text_.characters.push_back(
            {.kind = Character::Kind::Picture, .letter = U'\ufffc', .look = look_, .picture = picture});
        return true;
    }

    RichText& text_;
    float baseSize_;
    RichText::Look look_;
    std::vector<std::optional<Color>> colors_;
    std::vector<float> sizes_;
    std::vector<bool> fonts_;
};

}  // namespace

void RegisterInlineSprite(std::string_view asset, std::string_view name, std::string_view spriteName) {
    InlineSprites()[{std::string(asset), std::string(name)}] = spriteName;
}

RichText RichText::Parse(std::string_view markup, float size, bool readTags) {
    RichText text;
    Parser parser(text, size);
    while (!markup.empty()) {
        const std::size_t end =
            readTags && markup.starts_with('<') ? markup.substr(0, MaxTagLength).find('>') : std::string_view::npos;
        const std::optional<Tag> tag =
            end != std::string_view::npos ? Tag::Parse(markup.substr(1, end - 1)) : std::nullopt;
        if (tag && parser.Apply(*tag)) {
            markup.remove_prefix(end + 1);
        } else {
            // Searching from 1 steps over a refused "<", so each pass takes at least one character
            // and the loop ends.
            const std::string_view letters = markup.substr(0, markup.find('<', 1));
            parser.AddLetters(letters);
            markup.remove_prefix(letters.size());
        }
    }
    return text;
}

std::string RichText::PlainText() const {
    std::u32string letters;
    for (const Character& character : characters) {
        // Gaps and pictures carry a letter too, but are left out here.
        if (character.kind == Character::Kind::Letter) letters += character.letter;
    }
    return FromCodePoints(letters);
}

}  // namespace engine
