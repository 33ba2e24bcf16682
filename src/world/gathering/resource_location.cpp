/*
 * Runs a gathering site: its levels, its wagons and what each trip yields. Exploit, BuyWagon and
 * UpgradeLocation pay from the castle's resources, and every level change passes through
 * SetResourceLevel, which clamps it and refreshes the cached yield. Lab research and event changes
 * refresh that cache too, so readers get the current figure without working it out. Owning a wagon
 * is what makes a location exploited; there is no separate flag. LoadBalancing must come before
 * Load, since a saved level is clamped to the levels known by then.
 */
#include "world/gathering/resource_location.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/lab/alchemist_lab.h"
#include "core/balancing/balancing_row.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/math_helpers.h"
#include "core/helpers/text_extensions.h"
#include "core/saving/persistence.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/storage/save_store.h"
#include "services/analytics/analytics.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "world/events/resource_event_manager.h"
#include "world/events/resource_event_wagon.h"
#include "world/gathering/resource_location_menu.h"
#include "world/gathering/wagon.h"
#include "world/locations/location_manager.h"
#include "world/paths/path_traverser.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

// These names are part of the save format; after a rename, Load no longer finds what older saves
// hold.
constexpr std::string_view WagonsCountKey = "WagonsCount";
constexpr std::string_view LevelKey = "ResourceLevel";
constexpr std::string_view WagonsKey = "WagonsSaveData";

// Seconds of travel: wagons this close overlap, and are moved this far.
constexpr float OverlapSeconds = 1;
// Larger than OverlapSeconds, so that a moved wagon lands clear of the other: from 10 and 10.4,
// the first goes back to 8.5.
constexpr float SpreadSeconds = 1.5f;
// Moving one wagon can put it on top of a third, hence several passes; the fixed number makes sure
// the work ends.
constexpr int SpreadPasses = 3;

bool IsWithin(float value, float low, float high) {
    return FloatExtensions::ApproximatelyGTE(value, low) && FloatExtensions::ApproximatelyLTE(value, high);
}

/// Moves one of two overlapping wagons. True when the first was the one behind.
bool Spread(PathTraverser& first, PathTraverser& second) {
    const float a = first.ElapsedTime;
    const float b = second.ElapsedTime;
    // The first is behind or level, so it drops back. Too near the start for that, the second
    // moves ahead instead: 1.2 and 1.6 become 1.2 and 3.1.
    if (IsWithin(a, b - OverlapSeconds, b)) {
        a > SpreadSeconds ? first.ResumeAndStartFromPosition(a - SpreadSeconds)
                          : second.ResumeAndStartFromPosition(b + SpreadSeconds);
        return true;
    }
    // The mirror case: the first is ahead and moves further on, unless fewer than 1.5 seconds of
    // its trip remain, when the second drops back.
    if (IsWithin(a, b, b + OverlapSeconds)) {
        a < first.TraversalTime - SpreadSeconds ? first.ResumeAndStartFromPosition(a + SpreadSeconds)
                                                : second.ResumeAndStartFromPosition(b - SpreadSeconds);
    }
    return false;
}

}  // namespace

void ResourceLocation::OnAwake() {
    resourceLevelShield->SetActive(false);
    locationMenu = ResourceLocationMenu::Instance();
    AlchemistLab::Instance()->OnAlchemistLabSkillResearched[AlchemistLabSkillType::ResourceLocation].AddListener(
        this, &ResourceLocation::CacheResources);
    ResourceEventManager::Instance()->ListenToChanges(this, &ResourceLocation::UpdateResourceEvent);
    PopulateSprites(*resourceLocationFXRoot);
    RefitCollider();
    resourceEventParticles_.Record(resourceEventPSRoot);
}

void ResourceLocation::OnStart() {
    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &ResourceLocation::UpdateUpgradeIcon);
    // The balance need not change after loading, so the icon is also worked out once when
    // initialisation is done.
    GameInitializer::Instance()->RunOnInitialized(this, &ResourceLocation::UpdateUpgradeIcon);
}

void ResourceLocation::OnDestroy() {
    // The counter is shared by all locations and outlives this one, so its share has to be taken
    // back.
    if (canAfford_) --*ResourceLocationsWithUpgradesAvailable;
}

void ResourceLocation::LoadBalancing(const std::vector<BalancingRow>& rows) {
    // Loading again replaces the levels instead of appending to them.
    levels_.clear();
    const std::string id = EnumName(locationID);
    for (const BalancingRow& row : rows) {
        const BalancingCell* yield = row.Find(id);
        if (!yield) throw std::runtime_error("No balancing for " + id);
        // A missing column is an error, while an empty cell only means that this row holds no
        // level for this location.
        if (yield->IsEmpty()) continue;

        ResourceAmount cost;
        for (const ResourceType type : {ResourceType::Stone, ResourceType::Wood}) {
            const std::string column = id + EnumName(type) + "Cost";
            if (const BalancingCell* cell = DictionaryExtensions::TryGetBalancing(row, column))
                cost.Set(type, cell->ToLong());
        }
        // Level 0 is put in ahead of the first real level, so that index and level agree: three
        // filled rows give levels 0 to 3. Without any filled row the list stays empty and
        // LastLevel is -1.
        if (levels_.empty()) levels_.push_back({ResourceAmount(ResourceType::Wood, 0), 0});
        levels_.push_back({std::move(cost), yield->ToLong()});
    }
}

std::string ResourceLocation::ExploitButtonText() const {
    return Localization::Translate(exploitButtonTerm);
}

std::string ResourceLocation::UpgradeButtonText() const {
    return Localization::Translate(upgradeButtonTerm);
}

void ResourceLocation::SetResourceLevel(int level) {
    // The order matters with no levels loaded: the minimum gives -1 and the maximum lifts it back
    // to 0.
    resourceLevel_ = std::max(0, std::min(level, LastLevel()));
    TextExtensions::SetLocText(*resourceLevelText, resourceLevel_ > 0 ? std::to_string(resourceLevel_) : "");
    resourceLevelShield->SetActive(resourceLevel_ > 0);
    if (ShowLook(*resourceLocationFXRoot, resourceLocationFXPrefabs, resourceLevel_)) PlaceClickIndicator();
    CacheResources();
}

Optional<ResourceAmount> ResourceLocation::GetUpgradeCost() const {
    if (resourceLevel_ >= LastLevel()) return {};
    // A cost is stored with the level it leads to, hence the next entry and not the current one.
    return levels_[resourceLevel_ + 1].cost;
}

Optional<ResourceAmount> ResourceLocation::GetWagonCost() const {
    // The number of wagons owned is the index of the next price: with two wagons, entry 2 prices
    // the third. Past the last price there is none to buy.
    if (wagons_.size() >= wagonCosts.size()) return {};
    return wagonCosts[wagons_.size()];
}

Optional<ResourceAmount> ResourceLocation::GetResourcesForLevel(int level, int multiplier,
                                                                bool withResourceEvent) const {
    if (level < 0 || level > LastLevel()) return {};
    const auto base = SaturatingMultiply<std::int64_t>(levels_[level].resources, multiplier);
    // The lab's bonus is taken on the base and joined to it before any event counts. With a base
    // of 100, a lab bonus of 20 and events of 0.5 and 1, the result is 120 + 60 + 120 = 300:
    // events build on the lab's figure, not on each other.
    const std::int64_t researched =
        SaturatingAdd(base, AlchemistLab::Instance()->GetExtraResources(resourceType, base));
    ResourceAmount resources(resourceType, researched);
    if (withResourceEvent) {
        for (const ResourceEventWagon* event : ResourceEventManager::Instance()->ActiveWagonEvents()) {
            resources.AddResource(resourceType, event->GetExtraWagonResources(researched));
        }
    }
    return resources;
}

Optional<ResourceAmount> ResourceLocation::GetResources(int multiplier, bool withResourceEvent) const {
    // The cache holds exactly this case, one trip with events; anything else is computed anew.
    if (multiplier == 1 && withResourceEvent) return cachedResources_;
    return GetResourcesForLevel(resourceLevel_, multiplier, withResourceEvent);
}

Optional<ResourceAmount> ResourceLocation::GetResourcesForNextUpgrade(int multiplier, bool withResourceEvent) const {
    return GetResourcesForLevel(resourceLevel_ + 1, multiplier, withResourceEvent);
}

void ResourceLocation::CacheResources() {
    // Stored before the event is raised, so that listeners read the new amount.
    cachedResources_ = GetResourcesForLevel(resourceLevel_, 1, true);
    OnCachedResourcesUpdated.Invoke();
}

Optional<float> ResourceLocation::GetRoundtripTime() const {
    if (wagons_.empty()) return {};
    return wagons_.front()->GetBaseRoundtripTime();
}

Optional<double> ResourceLocation::GetResourcesPerMinute() const {
    // Without wagons the time becomes 0, and the check below then returns nothing rather than
    // dividing by it.
    const float roundtrip = GetRoundtripTime().GetValue(0);
    if (!cachedResources_ || roundtrip <= 0) return {};
    // A 30 second round trip, two wagons and 50 a trip give 2 * 2 * 50 = 200 a minute.
    return static_cast<double>(60 / roundtrip) * GetWagonCount() *
           static_cast<double>(cachedResources_->Get(resourceType));
}

void ResourceLocation::Exploit() {
    const Optional<ResourceAmount> firstWagon = GetWagonCost();
    // The price is checked before anything changes, because BuyWagon quietly does nothing when it
    // cannot pay, and the level would then have risen without a wagon.
    if (IsBeingExploited() || !firstWagon || !Castle::Instance()->Resources.CanAfford(*firstWagon)) return;
    // Must precede BuyWagon, which saves the game: the save would otherwise hold a wagon at a
    // level that yields nothing.
    SetResourceLevel(resourceLevel_ + 1);
    BuyWagon();
    LocationManager::Instance()->AddExploitedResourceLocation(*this);
    SetClickIndicator(false);
    UpdateUpgradeIcon();
    AudioManager::Instance()->PlayOneShot(ClipType::Exploit);
    // Needs the wagon bought above; before that the location does not count as exploited and its
    // particles would be stopped.
    UpdateResourceEvent();
    if (locationID == LocationID::Quarry1) Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::ExploitStone);
    if (locationID == LocationID::SawMill1) Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::ExploitWood);
}

void ResourceLocation::BuyWagon() {
    const Optional<ResourceAmount> cost = GetWagonCost();
    // Withdraw both tests and pays. The cost is fetched before the spawn, which raises the wagon
    // count and with it the price looked up.
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    SpawnWagon().GoToCastle(0);
    OnWagonPurchased.Invoke();
    AudioManager::Instance()->PlayOneShot(ClipType::Exploit);
    Persistence::Instance()->Save();
}

void ResourceLocation::UpgradeLocation() {
    const Optional<ResourceAmount> cost = GetUpgradeCost();
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    SetResourceLevel(resourceLevel_ + 1);
    OnResourceLevelUpgraded.Invoke();
    // The withdrawal may already have triggered this through the balance listener, but against the
    // old level; the next level has its own cost.
    UpdateUpgradeIcon();
    PrefabManager::Instance()->SpawnPrefab(PrefabID::ParticleDust, Vec3(GetMainSpriteBoundsCenter(), 0), 0,
                                           &GetObject());
    AudioManager::Instance()->PlayOneShot(ClipType::Build);
    // Level 1 comes from Exploit, so level 2 marks the first upgrade the player buys here.
    if (locationID == LocationID::SawMill1 && resourceLevel_ == 2) {
        Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::UpgradeWood);
    }
    Persistence::Instance()->Save();
}

Wagon& ResourceLocation::SpawnWagon() {
    Wagon& wagon = *PrefabManager::Instance()->SpawnPrefab<Wagon>(PrefabID::Wagon);
    wagon.Init(*this);
    // From here on IsBeingExploited holds, and GetWagonCost gives the price of the next wagon.
    wagons_.emplace_back(wagon);
    return wagon;
}

void ResourceLocation::UpdateUpgradeIcon() {
    const Optional<ResourceAmount> cost = GetUpgradeCost();
    // Below the last level a cost has to exist; an empty level list also ends up here, as level 0
    // is not equal to -1.
    if (!cost && !IsMaxLevel()) ReportMissingLevels();
    const bool affordable = cost && IsBeingExploited() && Castle::Instance()->Resources.CanAfford(*cost);
    // Only a change goes further, so each location adds at most one to the shared counter, and
    // OnDestroy can rely on canAfford_ to undo it.
    if (affordable == canAfford_) return;
    canAfford_ = affordable;
    *ResourceLocationsWithUpgradesAvailable += affordable ? 1 : -1;
    SetUpgradeIcon(affordable);
    OnResourceLocationUpgradeAvailabilityChanged.Invoke();
}

void ResourceLocation::ReportMissingLevels() const {
    const GameInitializer& game = *GameInitializer::Instance();
    // Until balancing and loading are done, missing levels are to be expected and not worth
    // reporting.
    if (!game.BalancingLoaded() || !game.LoadingComplete()) return;
    const std::string line =
        fmt::format("Not max level and no upgrade cost! ResourceLocation:{} Level:{} Levels:{} IsMaxLevel:False",
                    EnumName(locationID), resourceLevel_, levels_.size());
    CrashReport::Log(line);
    CrashReport::LogException(
        "Resource Location reported not max level but also had no upgrade cost, see logs for details.");
    DebugLog::Error(line);
}

void ResourceLocation::UpdateResourceEvent() {
    if (!IsBeingExploited()) {
        resourceEventParticles_.Stop();
        return;
    }
    CacheResources();
    resourceEventParticles_.Update();
}

void ResourceLocation::CorrectOverlappingWagons() {
    for (int pass = 0; pass < SpreadPasses; ++pass) {
        for (auto first = wagons_.begin(); first != wagons_.end(); ++first) {
            for (auto second = first + 1; second != wagons_.end(); ++second) {
                // Wagons with different targets can have equal travel times without being in the
                // same place.
                if ((*first)->CurrentTarget() != (*second)->CurrentTarget()) continue;
                // After a true result the rest of the comparisons for this first wagon are left to
                // a later pass, if there is one.
                if (Spread(*(*first)->pathTraverser, *(*second)->pathTraverser)) break;
            }
        }
    }
}

void ResourceLocation::PrintResourcesGatheredInTime(float speed, float seconds) const {
    ResourceAmount total;
    for (const auto& wagon : wagons_) {
        total.AddResources(
            wagon->ResourcesGatheredInTime(speed, TimeSpan::FromSeconds(seconds)).gatheredResources.GetValue({}));
    }
    DebugLog::Normal(total.ToString(" "));
}

void ResourceLocation::Save(SaveSettings& settings) {
    Location::Save(settings);
    std::vector<WagonSaveData> records;
    records.reserve(wagons_.size());
    for (const auto& wagon : wagons_) records.push_back(wagon->Save());
    // Stored beside the records because Load uses it to make up the number when there are fewer
    // records than wagons.
    settings.Write(MakeKey(WagonsCountKey), GetWagonCount());
    settings.Write(MakeKey(LevelKey), resourceLevel_);
    settings.Write(MakeKey(WagonsKey), records);
}

void ResourceLocation::Load(SaveSettings& settings) {
    Location::Load(settings);
    // The list is emptied before the wagons are ended, so the loop runs over its own copy and the
    // new wagons are counted from zero.
    for (const auto& wagon : std::exchange(wagons_, {})) wagon->EmergencyTermination();
    SetResourceLevel(settings.Read(MakeKey(LevelKey), 0));

    // Capped by the number of prices: a saved count of 5 with four prices gives 4 wagons. Records
    // beyond that limit are passed over below.
    const int count = std::min(settings.Read(MakeKey(WagonsCountKey), 0), GetMaxWagons());
    for (const WagonSaveData& record : settings.Read<std::vector<WagonSaveData>>(MakeKey(WagonsKey))) {
        if (GetWagonCount() < GetMaxWagons()) SpawnWagon().Load(record);
    }
    while (GetWagonCount() < count) SpawnWagon().GoToCastle(0);
    // Comes after both loops, because wagons made up by count all set out from 0 and so lie on top
    // of each other.
    CorrectOverlappingWagons();

    if (IsBeingExploited()) {
        CacheResources();
        // Loading does not pass through Exploit, so the location is registered here as well.
        LocationManager::Instance()->AddExploitedResourceLocation(*this);
    }
    SetClickIndicator(false);
}

void ResourceLocation::LoadIdle(TimeSpan elapsed) {
    Location::LoadIdle(elapsed);
    for (const auto& wagon : wagons_) wagon->LoadIdle(elapsed);
}

}  // namespace tolvane
