/*
 * Builds the two object trees that a party on the road is made of: a root that walks without any
 * picture, and a figure with a CharacterProxy and four level badges. Each carries its own
 * PathTraverser, wired to the component beside it.
 */
#include <fmt/format.h>

#include "missions/figures/character_proxy.h"
#include "missions/travel/traveling_hero.h"
#include "missions/travel/traveling_heroes.h"
#include "ui/map/sorting.h"
#include "world/paths/path_traverser.h"

namespace tolvane {

SceneObject& TravelingHeroesTemplate() {
    SceneObject& root = SceneObject::Create("Party");
    auto& walker = root.Add<PathTraverser>();
    auto& party = root.Add<TravelingHeroes>();
    party.pathTraverser = walker;
    // Far enough apart for every face to be seen.
    party.perCharacterDelay = 0.7f;
    return root;
}

SceneObject& TravelingHeroTemplate() {
    SceneObject& root = SceneObject::Create("Figure");
    root.SetLocalScale(0.85f);
    auto& walker = root.Add<PathTraverser>();
    auto& figure = root.Add<TravelingHero>();
    figure.pathTraverser = walker;
    figure.characterProxy = root.Add<CharacterProxy>();

    auto& sorting = root.Add<SortingAgent>();
    sorting.sortedRenderer = figure.characterProxy;
    sorting.updateOnTransformChange = true;
    int number = 0;
    // Each pass builds one badge and stores it in the matching field: indicator1 gets
    // ui/hero_level_1, indicator4 gets ui/hero_level_4. They share one spot, so
    // TravelingHero::SetupHero has to leave just one of them active.
    for (auto* indicator : {&figure.indicator1, &figure.indicator2, &figure.indicator3, &figure.indicator4}) {
        SceneObject& badge = root.AddChild("LevelBadge");
        badge.SetLocalPosition(Vec2(0, 1.95f));
        badge.SetLocalScale(0.42f);
        auto& picture = badge.Add<SpriteRenderer>(Sprite::Get(fmt::format("ui/hero_level_{}", ++number)));
        sorting.renderersToIncrementOrderOn.emplace_back(picture);
        *indicator = badge;
    }
    return root;
}

}  // namespace tolvane
