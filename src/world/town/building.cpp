/*
 * Runs a building's level: the cost of each step, the payment, the look, and the icon that floats
 * above it while the castle can pay. Balance changes and upgrades both end in UpdateUpgradeIcon,
 * which compares the new answer with canAfford_ and passes on only real changes. That keeps the
 * shared count of buildings with upgrades available in step.
 */
#include "world/town/building.h"

#include "core/balancing/balancing_row.h"
#include "core/foundation/prefab_manager.h"
#include "core/saving/persistence.h"
#include "core/startup/game_initializer.h"
#include "engine/render/sprite.h"
#include "engine/storage/save_store.h"
#include "services/analytics/analytics.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/map/floating_building_icon.h"
#include "ui/navigation/location_menu.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

constexpr std::string_view LevelKey = "BuildingLevel";
constexpr float UpgradeIconHoverDistance = 0.1f;

}  // namespace

void Building::OnAwake() {
    PopulateSprites(*buildingFXRoot);
}

void Building::OnStart() {
    upgradeIcon =
        PrefabManager::Instance()->SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon, &GetObject());
    upgradeIcon->Init(Sprite::Get("markers/upgrade"), {1, 1});
    upgradeIcon->OnClick().AddListener(this, &Location::SelectLocation);
    UpdateUpgradeIconPosition();
    upgradeIcon->SetActive(false);
    // A free upgrade can come before a building's first frame.
    if (canAfford_) SetUpgradeIcon(true);

    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &Building::OnBalanceChanged);
    // The listener above covers later changes; this makes the first check once the game is
    // initialized.
    GameInitializer::Instance()->RunOnInitialized(this, &Building::UpdateUpgradeIcon);
}

void Building::OnDestroy() {
    // Takes this building's own 1 off the shared count, which would otherwise still include it.
    if (canAfford_) --*BuildingsWithUpgradesAvailable;
}

// Each row with a wood or stone cost adds one step, in row order. Rows without one are skipped and
// leave no gap: costs in rows 0, 1 and 3 become steps 0, 1 and 2. Clearing first lets the table be
// loaded again.
void Building::LoadBalancing(const std::vector<BalancingRow>& rows) {
    upgradeBuildingCosts_.clear();
    for (const BalancingRow& row : rows) {
        ResourceAmount cost;
        for (const ResourceType type : {ResourceType::Wood, ResourceType::Stone}) {
            const std::string column = EnumName(locationID) + EnumName(type) + "Cost";
            if (const BalancingCell* cell = DictionaryExtensions::TryGetBalancing(row, column))
                cost.Set(type, cell->ToLong());
        }
        if (!cost.empty()) upgradeBuildingCosts_.push_back(std::move(cost));
    }
}

std::string Building::GetBuildingDescription() const {
    return Localization::Translate("Locations/Buildings/Descriptions/" + EnumName(locationID));
}

bool Building::IsMaxLevel() const {
    // With 3 costs, levels 0 to 2 can go up and 3 is the highest. A level beyond the list also
    // counts as highest.
    return buildingLevel_ >= std::ssize(upgradeBuildingCosts_);
}

Optional<ResourceAmount> Building::CostOfStep(int level) const {
    if (level < 0 || level >= std::ssize(upgradeBuildingCosts_)) return {};
    return upgradeBuildingCosts_[level];
}

// Sets the level without the sound, dust and event of an upgrade, as loading needs.
void Building::SetBuildingLevel(int level) {
    buildingLevel_ = level;
    UpdateBuildingFX();
    if (level > 0 && natureToDisable) natureToDisable->SetActive(false);
}

void Building::PurchaseUpgrade() {
    const Optional<ResourceAmount> cost = GetUpgradeCost();
    // The order matters: nothing is withdrawn without a cost, and nothing is upgraded unless the
    // withdrawal succeeds. Saving comes last, so the payment and the new level are stored
    // together.
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    Upgrade(true);
    Persistence::Instance()->Save();
}

// Asks for no payment and checks no maximum; that is up to the caller.
void Building::Upgrade(bool playSound) {
    buildingLevel_ = SaturatingAdd(buildingLevel_, 1);
    UpdateBuildingFX();
    UpgradePurchased();
    if (playSound) AudioManager::Instance()->PlayOneShot(ClipType::Build);
    if (locationID == LocationID::Castle && buildingLevel_ == 2) {
        Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::UpgradeCastleToLevel2);
    }
}

void Building::UpgradePurchased() {
    if (locationMenu) locationMenu->UpdateMenu();
    onBuildingUpgraded.Invoke();
    RaiseDust();
    // The next step has its own cost, so what was affordable before may not be now.
    UpdateUpgradeIcon();
}

void Building::RaiseDust() {
    PrefabManager::Instance()->SpawnPrefab(PrefabID::ParticleDustBig, Vec3(GetMainSpriteBoundsCenter(), 0), 0,
                                           buildingFXRoot);
}

void Building::UpdateBuildingFX() {
    // Looks count from 0 and levels from 1, so level 1 shows the first template. The icon is moved
    // when the look changes, because it hovers at the top of the main sprite.
    if (ShowLook(*buildingFXRoot, buildingFXTemplates, SaturatingSubtract(buildingLevel_, 1)))
        UpdateUpgradeIconPosition();
}

void Building::OnBalanceChanged(ResourceType, std::int64_t, std::int64_t) {
    UpdateUpgradeIcon();
}

void Building::UpdateUpgradeIcon() {
    const Optional<ResourceAmount> cost = GetUpgradeCost();
    const bool affordable = cost && Castle::Instance()->Resources.CanAfford(*cost);
    // Without this return, every balance change would count the building again. Going from
    // unaffordable to affordable adds 1 once, and going back takes it off.
    if (affordable == canAfford_) return;
    canAfford_ = affordable;
    *BuildingsWithUpgradesAvailable += affordable ? 1 : -1;
    SetUpgradeIcon(affordable);
    OnBuildingUpgradeAvailabilityChanged.Invoke();
}

void Building::SetUpgradeIcon(bool active) {
    // Before OnStart there is no icon yet; canAfford_ keeps the answer, and OnStart shows the icon
    // from it.
    if (upgradeIcon) upgradeIcon->SetActive(active);
}

void Building::UpdateUpgradeIconPosition() {
    if (!upgradeIcon || !mainSprite) return;
    const Rect bounds = GetMainSpriteBounds();
    upgradeIcon->StartHoverWorld({bounds.Center().x, bounds.max.y}, UpgradeIconHoverDistance);
}

void Building::Save(SaveSettings& settings) {
    Location::Save(settings);
    settings.Write(MakeKey(LevelKey), buildingLevel_);
}

// Carries over the level alone, without what Location::Save writes.
void Building::SaveNewGamePlus(SaveSettings& settings) {
    settings.Write(MakeKey(LevelKey), buildingLevel_);
}

void Building::Load(SaveSettings& settings) {
    Location::Load(settings);
    // A save without the key gives level 0, and a negative number is raised to 0.
    SetBuildingLevel(std::max(settings.Read(MakeKey(LevelKey), 0), 0));
}

}  // namespace tolvane
