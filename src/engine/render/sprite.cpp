#include "engine/render/sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct Picture {
    Sprite sprite;
    std::unique_ptr<Texture> texture;
};
using Pictures = std::map<std::string, Picture, std::less<>>;

/// The fields of one line of the index, in order.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}

    /// False once a field is missing or is not of that type.
    bool Next(std::string_view& field) {
        constexpr std::string_view Spaces = " \t\r";
        const std::size_t start = rest_.find_first_not_of(Spaces);
        if (start == std::string_view::npos) return false;
        rest_.remove_prefix(start);
        const std::size_t end = std::min(rest_.find_first_of(Spaces), rest_.size());
        field = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return true;
    }
    template <class Number>
    bool Next(Number& number) {
        std::string_view field;
        if (!Next(field)) return false;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
        if (error != std::errc() || end != field.data() + field.size()) return false;
        // It also reads "inf" and "nan", which no size or pivot is.
        if constexpr (std::is_floating_point_v<Number>) return std::isfinite(number);
        return true;
    }
    template <class... Numbers>
    bool Next(Numbers&... numbers) {
        return (Next(numbers) && ...);
    }
    /// Takes the next field if it is this word.
    bool Skip(std::string_view word) {
        Fields rest = *this;
        std::string_view field;
        if (!rest.Next(field) || field != word) return false;
        *this = rest;
        return true;
    }

private:
    std::string_view rest_;
};

/// The boxes after the word "visible", in texture coordinates. A picture that shows nothing has one empty box; one
/// baked before the boxes were, or whose boxes are damaged, has none and shows whole.
std::vector<Rect> ReadVisibleParts(Fields& fields, const Texture::Level& first) {
    constexpr int MostBoxes = 64;
    int count = 0;
    if (!fields.Next(count) || count < 0 || count > MostBoxes) return {};
    const Vec2 size(first.width, first.height);
    std::vector<Rect> visible;
    for (int box = 0; box < count; ++box) {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!fields.Next(left, top, right, bottom) || left < 0 || top < 0 || right <= left || bottom <= top ||
            right > first.width || bottom > first.height) {
            return {};
        }
        visible.push_back({Vec2(left, top) / size, Vec2(right, bottom) / size});
    }
    if (visible.empty()) visible.emplace_back();
    return visible;
}

/// The lines of the index are described in tools/bake/picture.h. Reading it is on the way to the first frame, so it
/// is parsed by hand rather than through streams.
Pictures ReadIndex(const std::string& folder) {
    constexpr int LongestSide = 8192;
    // Without it the folder is as good as empty, but it is the index that is missing, not the pictures.
    const std::string index = ReadFile(folder + "/index.txt");
    Pictures pictures;
    for (std::size_t start = 0, end = 0; start < index.size(); start = end + 1) {
        end = std::min(index.find('\n', start), index.size());
        Fields fields(std::string_view(index).substr(start, end - start));
        Sprite sprite;
        std::string_view name, file;
        std::int64_t offset = 0;
        if (!fields.Next(name, file) ||
            !fields.Next(offset, sprite.size.x, sprite.size.y, sprite.pivot.x, sprite.pivot.y, sprite.border.left,
                         sprite.border.top, sprite.border.right, sprite.border.bottom)) {
            continue;
        }
        std::vector<Texture::Level> levels;
        for (Texture::Level level; !fields.Skip("visible") && fields.Next(level.width, level.height, level.length);
             offset += level.length) {
            if (std::min(level.width, level.height) < 1 || std::max(level.width, level.height) > LongestSide) break;
            if (level.length < 0 || level.length > std::int64_t{LongestSide} * LongestSide) break;
            level.offset = offset;
            levels.push_back(level);
        }
        if (levels.empty()) continue;
        std::vector<Rect> visible = ReadVisibleParts(fields, levels.front());
        const bool opaque = !visible.empty() && fields.Skip("opaque");

        sprite.name = name;
        Picture& picture = pictures[sprite.name];
        picture.texture = std::make_unique<Texture>((folder + "/pictures/").append(file), std::move(levels),
                                                    std::move(visible), opaque);
        picture.sprite = std::move(sprite);
        picture.sprite.texture = picture.texture.get();
    }
    return pictures;
}

Pictures& AllPictures() {
    static Pictures pictures;
    return pictures;
}

}  // namespace

void Sprite::LoadIndex(const std::string& folder) {
    Pictures& pictures = AllPictures();
    if (pictures.empty()) pictures = ReadIndex(folder);
    if (pictures.empty()) throw std::runtime_error("There are no pictures in " + folder);
}

const Sprite* Sprite::Find(std::string_view name) {
    const Pictures& pictures = AllPictures();
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second.sprite;
}

const Sprite* Sprite::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    const Sprite* sprite = Find(name);
    if (!sprite) Log::Error("There is no picture named \"" + std::string(name) + '"');
    return sprite;
}

}  // namespace engine
