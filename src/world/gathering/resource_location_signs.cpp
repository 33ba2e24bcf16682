// What a resource location shows over itself on the map.

#include <algorithm>

#include "core/foundation/prefab_manager.h"
#include "engine/canvas/image.h"
#include "ui/map/floating_building_icon.h"
#include "ui/text/icon_manager.h"
#include "world/gathering/resource_location.h"

namespace tolvane {

namespace {

constexpr Vec2 OpenSignSize{1.4f, 1.4f};
constexpr Vec2 LockedSignSize = OpenSignSize * 0.5f;
constexpr float SignOverlap = 0.3f;
/// On the shoulder of the sign's pin, in its units.
constexpr Vec2 UpgradeIconPosition{0.48f, 1};
constexpr float UpgradeIconScale = 0.5f;
constexpr int UpgradeIconOrder = 10001;

}  // namespace

const Sprite* ResourceLocation::GetShieldSprite() const {
    return resourceLevelShield->sprite;
}

const Sprite* ResourceLocation::GetClickIndicatorIcon(ResourceType type) {
    switch (type) {
        case ResourceType::Wood: return IconManager::GetIcon(IconID::ClickIndicatorWood);
        case ResourceType::Stone: return IconManager::GetIcon(IconID::ClickIndicatorStone);
        default: return IconManager::GetIcon(IconID::ClickIndicatorGold);
    }
}

void ResourceLocation::OnUnlock() {
    // Unlock goes on to ask for the sign, which then comes back in its unlocked look.
    RemoveClickIndicator();
    upgradeIcon_ = nullptr;
}

void ResourceLocation::SetClickIndicator(bool force) {
    if (!disableClickIndicator && !clickIndicator) SpawnClickIndicator();
    if (!clickIndicatorEffect) return;
    if (force || (Unlocked() && !IsBeingExploited())) {
        clickIndicatorEffect->SetActive(true);
    } else if (IsBeingExploited()) {
        clickIndicatorEffect->SetActive(false);
    }
}

void ResourceLocation::SpawnClickIndicator() {
    clickIndicator =
        PrefabManager::Instance()->SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon, &GetObject());
    clickIndicator->OnClick().AddListener(this, &Location::SelectLocation);
    if (Unlocked()) {
        clickIndicator->Init(GetClickIndicatorIcon(resourceType), OpenSignSize);
    } else {
        clickIndicator->Init(ResourceExtensions::GetIcon(resourceType), LockedSignSize);
        // A site is locked while its district is under the fog, which must hide the sign too.
        clickIndicator->icon->sortingLayer = clickIndicator->face->sortingLayer = SortingLayer::Effects;
    }
    PlaceClickIndicator();
    SetUpgradeIcon(canAfford_);
}

void ResourceLocation::PlaceClickIndicator() {
    if (!clickIndicator) return;
    // The later looks are taller, and push the sign up.
    Vec2 position = overrideDefaultClickIndicatorLocalPosition;
    position.y = std::max(position.y, GetObject().ToLocal(GetMainSpriteBounds().max).y - SignOverlap);
    clickIndicator->StartHoverLocal(position);
}

void ResourceLocation::SetUpgradeIcon(bool active) {
    if (active && clickIndicator && !upgradeIcon_) SpawnUpgradeIcon();
    if (upgradeIcon_) upgradeIcon_->SetActive(active);
}

void ResourceLocation::SpawnUpgradeIcon() {
    upgradeIcon_ = PrefabManager::Instance()->SpawnPrefab(PrefabID::SpriteRenderer, &clickIndicator->IconTransform());
    upgradeIcon_->SetLocalPosition(UpgradeIconPosition);
    upgradeIcon_->SetLocalScale(UpgradeIconScale);
    SpriteRenderer& picture = *upgradeIcon_->Get<SpriteRenderer>();
    picture.sprite = Sprite::Get("markers/upgrade");
    picture.sortingLayer = SortingLayer::Markers;
    picture.sortingOrder = UpgradeIconOrder;
}

}  // namespace tolvane
