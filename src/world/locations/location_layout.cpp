/*
 * Turns an object that has just been given a location into a working place on the map. The set-ups
 * build on each other: the castle on the building, and the building and the resource location on
 * the shared step that adds collider, tap handler and picture. Level looks are first spread into a
 * list with one sprite per level, whose front entry becomes the starting picture. Later steps
 * overwrite the marker spot or the tap area that the shared step left, so the order of calls
 * matters.
 */
#include "world/locations/location_layout.h"

#include "engine/render/particle_system.h"
#include "engine/scene/collider.h"
#include "ui/layout/kit.h"
#include "ui/map/culling.h"
#include "ui/map/pointer_click.h"
#include "ui/map/sorting.h"
#include "world/gathering/resource_location.h"
#include "world/resources/resource_popup.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

/// The share of a picture's width that is not its soft shadow.
constexpr float SolidWidth = 0.9f;
/// In map units. The top of a building's picture is smoke or a flag, which its sign may cover.
constexpr float RoofSignOverlap = 0.5f;

/// One entry for each level from `firstLevel` to the last that has a look of its own.
std::vector<std::string> ByLevel(const LevelLooks& looks, int firstLevel) {
    // Levels without an entry repeat the look before them: {1: a, 3: b} from level 1 gives a, a,
    // b. The map needs an entry for `firstLevel` itself, since at() throws std::out_of_range
    // without one.
    std::vector<std::string> sprites;
    std::string current = looks.at(firstLevel);
    for (int level = firstLevel; level <= looks.rbegin()->first; ++level) {
        if (const auto look = looks.find(level); look != looks.end()) current = look->second;
        sprites.push_back(current);
    }
    return sprites;
}

// The collider is measured in the object's scaled space, so map units are divided by the scale: a
// picture 4 wide on an object scaled by 2 gets a width of 4 * 0.9 / 2 = 1.8. The object must
// already have a BoxCollider, and a null picture leaves that collider as it was.
void SetTapArea(Location& location, const Sprite* picture) {
    if (!picture) return;
    const Rect bounds = picture->Bounds();
    const Vec2 scale = location.GetObject().LocalScale();
    BoxCollider& collider = *location.GetObject().Get<BoxCollider>();
    collider.offset = bounds.Center() / scale;
    collider.size = bounds.Size() * Vec2(SolidWidth, 1) / scale;
}

/// Rings that spread over the ground, around a site that waits for a tap.
SceneObject& AddInvitation(SceneObject& site) {
    SceneObject& rings = site.AddChild("Invitation");
    rings.SetLocalPosition(Vec2(0, 0.4f));
    rings.SetLocalScale({1, 0.5f});
    const ParticleSettings ripple{
        .sprite = "fx/ring", .rate = 0.9f, .lifetime = {2}, .size = {3}, .growth = 1.9f, .startColor = theme::Cream};
    auto& particles = rings.Add<ParticleSystem>(ripple);
    particles.sortingLayer = SortingLayer::Default;
    particles.sortingOrder = SortingManager::BackOrder;
    // The rings stay hidden until the object returned here is activated.
    rings.SetActive(false);
    return rings;
}

void AddLevelShield(ResourceLocation& location) {
    SceneObject& holder = location.GetObject().AddChild("Level");
    holder.SetLocalPosition(Vec2(-1.5f, 0.35f));
    holder.SetLocalScale(0.85f);
    // clang-format off
    MapCanvas(SortingLayer::Markers, {
        Picture("ui/level_shield").Bind(location.resourceLevelShield).Children({
            Label(theme::Number).Bind(location.resourceLevelText).Offset(0, 3),
        }),
    }).GetObject().SetParent(&holder);
    // clang-format on
}

}  // namespace

SpriteRenderer& AddStandingPicture(SceneObject& object, const Sprite* picture) {
    auto& renderer = object.Add<SpriteRenderer>(picture);
    auto& sorting = object.Add<SortingAgent>();
    sorting.sortedRenderer = renderer;
    // The height of the pivot above the picture's lower edge: a min.y of -0.4 gives 0.4.
    if (picture) sorting.offset = -picture->Bounds().min.y;
    return renderer;
}

void SetUpLocation(Location& location, const Site& site, std::string_view picture, float scale) {
    location.locationID = site.id;
    location.locationType = site.type;
    SceneObject& object = location.GetObject();
    object.SetName(EnumName(site.id));
    object.SetLocalScale(scale);
    object.SetPosition(site.position);
    object.Add<BoxCollider>();
    location.pointerClickComponent = object.Add<PointerClick>();

    const Sprite* sprite = Sprite::Get(picture);
    const Rect bounds = sprite ? sprite->Bounds() : Rect{};
    SceneObject& look = object.AddChild("Look");
    // Cancels the object's scale for the picture, which is why `scale` must not be zero.
    look.SetLocalScale(1 / scale);
    location.mainSprite = AddStandingPicture(look, sprite);

    // Reads the object's scale and its collider, so both have to be in place by now.
    SetTapArea(location, sprite);
    location.overrideDefaultClickIndicatorLocalPosition = {0, bounds.max.y / scale, 0};
}

void SetUpBuilding(Building& building, const Site& site, const LevelLooks& looks) {
    building.buildingFXTemplates = ByLevel(looks, 1);
    SetUpLocation(building, site, building.buildingFXTemplates.front());
    building.buildingFXRoot = building.mainSprite->GetObject();
    building.overrideDefaultClickIndicatorLocalPosition.y -= RoofSignOverlap;
    // Fits the tap area to the last look, in place of the first one that SetUpLocation used.
    SetTapArea(building, Sprite::Get(building.buildingFXTemplates.back()));
}

void SetUpCastle(Castle& castle, const Site& site, const LevelLooks& looks) {
    SetUpBuilding(castle, site, looks);
    CullingComponent& watch = castle.GetObject().Add<CullingComponent>();
    // With the radius below, the watched circle reaches from 0.5 under the castle's position to
    // 4.5 above it.
    watch.offset = {0, 2};
    watch.cullingRadius = 2.5f;
    watch.onVisible.AddListener(&castle, [&castle] { castle.InvokeCastleVisibility(true); });
    watch.onInvisible.AddListener(&castle, [&castle] { castle.InvokeCastleVisibility(false); });
    castle.resourceEventPSRoot = AddBoostSparkles(castle.GetObject(), 4.5f, 3.5f, 24);

    SceneObject& gains = castle.GetObject().AddChild("Gains");
    gains.SetLocalPosition(Vec2(1.2f, -1.4f));
    gains.Add<ResourcePopupSpawner>().popupParent = gains;
}

void SetUpResourceLocation(ResourceLocation& location, const Site& site, const LevelLooks& looks,
                           std::vector<ResourceAmount> wagonCosts) {
    location.resourceLocationFXPrefabs = ByLevel(looks, 0);
    SetUpLocation(location, site, location.resourceLocationFXPrefabs.front());
    location.resourceLocationFXRoot = location.mainSprite->GetObject();
    // Any type other than Forest and Quarry ends up as gold.
    location.resourceType = site.type == LocationType::Forest   ? ResourceType::Wood
                            : site.type == LocationType::Quarry ? ResourceType::Stone
                                                                : ResourceType::Gold;
    // Relies on the resource type set just above: Wood makes the term end in GatherWood.
    location.exploitButtonTerm = "ResourceLocation/Buttons/Gather" + EnumName(location.resourceType);
    location.wagonCosts = std::move(wagonCosts);
    // A fixed height replaces the one that SetUpLocation took from the picture's top.
    location.overrideDefaultClickIndicatorLocalPosition = {0, 1.8f, 0};
    location.clickIndicatorEffect = AddInvitation(location.GetObject());
    location.resourceEventPSRoot = AddBoostSparkles(location.GetObject(), 3, 2, 12);
    AddLevelShield(location);
}

}  // namespace tolvane
