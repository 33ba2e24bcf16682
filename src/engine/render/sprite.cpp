#include "engine/render/sprite.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Picture {
    Sprite sprite;
    std::unique_ptr<Texture> texture;
};
using Pictures = std::map<std::string, Picture, std::less<>>;

/// The lines of the index are described in tools/bake/picture.h.
Pictures ReadIndex(const std::string& folder) {
    constexpr int LongestSide = 8192;
    Pictures pictures;
    std::ifstream index(folder + "/index.txt");
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        Sprite sprite;
        std::string file;
        std::int64_t offset = 0;
        fields >> sprite.name >> file >> offset >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >>
            sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
        std::vector<Texture::Level> levels;
        for (Texture::Level level; fields >> level.width >> level.height >> level.length; offset += level.length) {
            if (std::min(level.width, level.height) < 1 || std::max(level.width, level.height) > LongestSide) break;
            if (level.length < 0 || level.length > std::int64_t{LongestSide} * LongestSide) break;
            level.offset = offset;
            levels.push_back(level);
        }
        if (levels.empty()) continue;

        Picture& picture = pictures[sprite.name];
        picture.texture = std::make_unique<Texture>((folder + "/pictures/").append(file), std::move(levels));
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
