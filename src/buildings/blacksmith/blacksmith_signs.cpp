/*
 * Draws the forge's state on the map with a floating icon and a progress bar. UpdateFloatingIcon
 * picks the face of the icon and creates it on first use, and SetForgeSliderActive starts or ends
 * the routine that fills the bar. The state icon shares its spot with the upgrade icon, so a
 * change to either ends in UpdateFloatingIconPositions.
 */
#include "buildings/blacksmith/blacksmith.h"
#include "buildings/common/countdown.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "engine/render/sprite.h"
#include "ui/map/floating_building_icon.h"
#include "ui/widgets/slider_helper.h"

namespace tolvane {

// What the blacksmith shows on the map: the sign of its state, and the bar of a running job.

namespace {

constexpr float StateIconScale = 1.4f;
// Map units.
constexpr float StateIconHover = 0.25f;
constexpr float UpgradeIconHover = 0.1f;

bool IsShown(const FloatingBuildingIcon* icon) {
    return icon && icon->GetObject().IsActiveSelf();
}

}  // namespace

void Blacksmith::UpdateBuildingFX() {
    PurchasableBuilding::UpdateBuildingFX();
    RepositionForgeSlider();
}

// Showing or hiding the upgrade icon decides whether the state icon has the spot to itself, so
// both are placed anew.
void Blacksmith::SetUpgradeIcon(bool active) {
    PurchasableBuilding::SetUpgradeIcon(active);
    UpdateUpgradeIconPosition();
}

void Blacksmith::UpdateUpgradeIconPosition() {
    UpdateFloatingIconPositions();
}

void Blacksmith::SpawnForgeSlider() {
    forgeSlider_ = PrefabManager::Instance()->SpawnPrefab<SliderHelper>(PrefabID::WorldSlider, &GetObject());
    forgeSlider_->SetActive(false);
}

void Blacksmith::SetForgeSliderActive(bool active) {
    // An earlier routine would go on feeding the bar beside the new one.
    forgeSliderRoutine_.Stop();
    forgeSlider_->SetActive(active);
    if (!active) return;
    RepositionForgeSlider();
    forgeSliderRoutine_ = CoroutineManager::StartCoroutine(UpdateSlider());
}

Routine Blacksmith::UpdateSlider() {
    // Zero for a fresh job. For a job of 200 s resumed with 50 s left it is 200 - 50 = 150, so the
    // bar starts at 150 / 200, or 75 percent, instead of empty.
    const double doneEarlier =
        GameBalancer::Instance()->GetForgeTime(currentlyForgingItemLevel_) - forgeTimer_.TotalSeconds();
    return ShowCountdown(forgeSlider_, forgeTimer_, doneEarlier);
}

void Blacksmith::RepositionForgeSlider() {
    // The building's effects may be updated before OnAwake has made the bar.
    if (!forgeSlider_) return;
    const Rect bounds = GetMainSpriteBounds();
    forgeSlider_->GetObject().SetPosition(Vec2(bounds.Center().x, bounds.min.y));
}

void Blacksmith::SpawnFloatingIcon() {
    PrefabManager& prefabs = *PrefabManager::Instance();
    forgeIcon_ = prefabs.SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon, &GetObject());
    forgeIcon_->OnClick().AddListener(this, &Blacksmith::SelectLocation);
    blacksmithForging_ = prefabs.SpawnPrefab(PrefabID::BlacksmithForging, &forgeIcon_->IconTransform());
    // Cancels the scale that UpdateFloatingIcon gives the icon, 1.4 * (1 / 1.4) = 1, so that the
    // forging effect keeps its own size.
    blacksmithForging_->SetLocalScale(1 / StateIconScale);
}

void Blacksmith::UpdateFloatingIcon() {
    if (!forgeIcon_) SpawnFloatingIcon();
    // An unclaimed item outranks a running job, as it needs the player. The forging effect below
    // is hidden in that case too.
    const std::string& face = HasUnclaimedItems() ? floatingSpriteUnclaimed
                              : IsForging()       ? floatingSpriteForging
                                                  : floatingSpriteIdle;
    forgeIcon_->Init(Sprite::Get("markers/bubble"), Sprite::Get(face), Vec2(StateIconScale));
    blacksmithForging_->SetActive(IsForging() && !HasUnclaimedItems());
    UpdateFloatingIconPositions();
}

void Blacksmith::UpdateFloatingIconPositions() {
    const Vec2 spot(overrideDefaultClickIndicatorLocalPosition);
    if (IsShown(forgeIcon_) && IsShown(upgradeIcon)) {
        const Vec2 middle = GetObject().ToWorld(spot);
        // Each icon moves aside by half its own width, so that they meet at the spot. With widths
        // of 2 and 1 the state icon goes 1 to the right and the upgrade icon 0.5 to the left.
        forgeIcon_->StartHoverWorld(middle + Vec2(forgeIcon_->Bounds().Width() / 2, 0), StateIconHover);
        upgradeIcon->StartHoverWorld(middle - Vec2(upgradeIcon->Bounds().Width() / 2, 0), UpgradeIconHover);
    } else if (IsShown(forgeIcon_)) {
        forgeIcon_->StartHoverLocal(spot, StateIconHover);
    } else if (IsShown(upgradeIcon)) {
        upgradeIcon->StartHoverLocal(spot, UpgradeIconHover);
    }
}

}  // namespace tolvane
