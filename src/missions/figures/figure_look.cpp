/*
 * Turns the figure file into one look per hero, with colours given by name and looked up in the
 * text of the palette. Colours and choices fail on the node they were read from, so that an error
 * points to its place in the file. The materials are shared by all heroes and are blamed on the
 * root instead.
 */
#include "missions/figures/figure_look.h"

#include <charconv>

#include "core/foundation/data_folder.h"
#include "engine/storage/yaml_reader.h"
#include "heroes/hero/hero_id.h"

namespace tolvane {
namespace {

/// `where` is blamed when the palette has no such colour.
Color PaletteColor(const std::string& palette, const std::string& name, const YamlNode& where) {
    // For "ink" this looks for "--ink:" and then for the next '#'. If the name is not found, the
    // outer search starts at npos and finds nothing either, so one check covers both.
    const std::size_t hash = palette.find('#', palette.find("--" + name + ':'));
    if (hash == std::string::npos) where.Fail("the palette has no colour " + name);
    std::uint32_t rgb = 0;
    // Reading stops at the first character that is no hex digit, such as the semicolon after the
    // colour.
    std::from_chars(palette.data() + hash + 1, palette.data() + palette.size(), rgb, 16);
    return Color::FromHex(rgb);
}

/// The file writes WizardHat as wizard_hat.
template <class Enum>
Enum ReadChoice(std::string name, const YamlNode& where) {
    // "straw_hat" becomes "strawhat", which matches StrawHat because case is ignored. HeroID keys
    // go through the same steps.
    std::erase(name, '_');
    const std::optional<Enum> choice = TryParseEnum<Enum>(name, LetterCase::Ignore);
    if (!choice || !IsDefined(*choice)) where.Fail("unknown name " + name);
    return *choice;
}

template <class Enum>
Enum ReadChoice(const YamlNode& field) {
    return ReadChoice<Enum>(field.As<std::string>(), field);
}

}  // namespace

std::map<HeroID, FigureLook> ReadFigureLooks() {
    const std::string palette = ReadFile(DataFolder::Path("art/palette.css"));
    const YamlNode root = YamlNode::Load(DataFolder::Path("art/figures.yaml"));
    const auto material = [&](const char* name) { return PaletteColor(palette, name, root); };
    const auto color = [&](const YamlNode& field) { return PaletteColor(palette, field.As<std::string>(), field); };

    std::map<HeroID, FigureLook> looks;
    for (const auto& [name, hero] : root.Entries()) {
        // Two keys that parse to the same hero share one entry, and the later one replaces the
        // earlier.
        looks[ReadChoice<HeroID>(name, hero)] = {
            .skin = color(hero["skin"]),
            .hair = color(hero["hair"]),
            .torso = color(hero["torso"]),
            .legs = color(hero["legs"]),
            .accent = color(hero["accent"]),
            .ink = material("ink"),
            .steel = material("steel"),
            .wood = material("wood"),
            .brass = material("brass"),
            .bone = material("bone"),
            .build = ReadChoice<FigureBuild>(hero["build"]),
            .hairStyle = ReadChoice<FigureHair>(hero["hair_style"]),
            .headgear = ReadChoice<FigureHeadgear>(hero["headgear"]),
            .weapon = ReadChoice<FigureWeapon>(hero["weapon"]),
            .beard = hero.Get<bool>("beard"),
            .cape = hero.Get<bool>("cape"),
            .shield = hero.Get<bool>("shield"),
        };
    }
    root.RefuseUnknownKeys();
    return looks;
}

}  // namespace tolvane
