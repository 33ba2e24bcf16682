/*
 * Moves a party of heroes between two locations, by walking, by instant return and by catching up
 * on time spent away. MoveToLocation starts a journey: the party's own PathTraverser keeps the
 * route and the elapsed time, while one TravelingHero per hero walks the same path, staggered.
 * Each figure reports to TravelingHeroArrived, and the last one sets isAtLocation_ and tells the
 * destination. Load keeps the saved record until Resume continues the trip, once loading is
 * complete. A watchdog sends home a party that stands still too long.
 */
#include "missions/travel/traveling_heroes.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "buildings/lab/alchemist_lab.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/scene_extensions.h"
#include "core/startup/game_initializer.h"
#include "engine/math/random.h"
#include "heroes/hero/hero.h"
#include "heroes/skills/hero_skills.h"
#include "missions/locations/mission_location.h"
#include "missions/travel/traveling_hero.h"
#include "ui/localization/localization.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/summary/summary_menu.h"
#include "world/locations/location_manager.h"
#include "world/paths/path.h"
#include "world/paths/path_node.h"
#include "world/paths/path_traverser.h"
#include "world/paths/pathing.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

constexpr std::int64_t InstantReturnGoldPerHero = 10;
/// How far to either side of the road a figure may walk, in map units.
constexpr float MaxSidestep = 0.1f;
// Serves as an elapsed time beyond the end of the route. Taking off a stagger of 0.7 per figure
// does not change so large a float, so StartFigures gives every figure a delay of 0.
constexpr float EndOfAnyRoad = std::numeric_limits<float>::max();

// The watchdog: one long look, then a few short ones.
constexpr float FirstLookSeconds = 30;
constexpr float NextLookSeconds = 5;
constexpr int NextLooks = 5;

void ReportFault(const std::string& details, const std::string& summary) {
    CrashReport::Log(details);
    DebugLog::Error(details);
    CrashReport::LogException(summary);
    DebugLog::Exception(std::runtime_error(summary));
}

std::string NameOf(const Location* location) {
    return location ? EnumName(location->locationID) : "WasNull";
}

}  // namespace

TravelingHeroes& TravelingHeroes::SpawnEmpty() {
    return *PrefabManager::Instance()->SpawnPrefab<TravelingHeroes>(PrefabID::TravelingHeroes);
}

void TravelingHeroes::OnCreate() {
    if (const PathNode* gate = Pathing::GetClosestNodeTo(Castle::Instance()->GetObject())) {
        GetObject().SetPosition(gate->Position());
    }
    guid_ = Guid::NewGuid();
    AlchemistLab::Instance()->OnAlchemistLabSkillResearched[AlchemistLabSkillType::HeroMovement].AddListener(
        this, &TravelingHeroes::UpdateSpeed);
    StartRoutine(UnstuckRoutine());
}

void TravelingHeroes::OnDestroy() {
    if (const Handle<SummaryMenu> summary = SummaryMenu::Instance(); summary && !Globals::IsQuittingOrReloading) {
        summary->RemoveTravelingHeroes(*this);
    }
    // The figures are spawned without the party as their parent, so they have to be destroyed one
    // by one.
    for (const Handle<TravelingHero>& figure : travelingHeroes_) ComponentExtensions::DestroySceneObject(figure);
}

// The figure stays hidden until a journey schedules it, and takes over the party's speed so that
// the two keep pace. A random sidestep between -0.1 and 0.1 keeps the figures from treading one
// line.
void TravelingHeroes::AddHero(std::shared_ptr<Hero> hero) {
    auto& figure = *PrefabManager::Instance()->SpawnPrefab<TravelingHero>(PrefabID::TravelingHero);
    figure.SetupHero(*hero);
    figure.SetupParty(*this);
    figure.SetActive(false);
    figure.pathTraverser->SetSpeed(pathTraverser->Speed());
    figure.pathTraverser->usePerpendicularOffset = true;
    figure.pathTraverser->perpendicularOffset = Random::Shared().Range(-MaxSidestep, MaxSidestep);
    heroes_.push_back(std::move(hero));
    travelingHeroes_.emplace_back(figure);
}

void TravelingHeroes::AddHeroes(const HeroList& heroes) {
    for (const auto& hero : heroes) AddHero(hero);
}

void TravelingHeroes::SetHeroesLocation(LocationType location) {
    for (const auto& hero : heroes_) hero->SetLocation(location);
}

// The first hero who has the skill decides; further ones add nothing, and without one the factor
// is 1.
float TravelingHeroes::GetStaminaSkillMultiplier() const {
    for (const auto& hero : heroes_) {
        if (const auto* stamina = hero->GetSkill<HeroSkillStamina>()) return stamina->SpeedMultiplier();
    }
    return 1;
}

void TravelingHeroes::UpdateSpeed() {
    // The two bonuses add up and do not multiply, as the lab's share is reckoned from baseSpeed
    // alone. With a base of 2, a factor of 1.5 and a lab bonus of 0.5, the speed is 2 * 1.5 + 0.5
    // = 3.5.
    const float speed = baseSpeed * GetStaminaSkillMultiplier() + AlchemistLab::Instance()->GetExtraSpeed(baseSpeed);
    pathTraverser->SetSpeed(speed);
    for (const Handle<TravelingHero>& figure : travelingHeroes_) figure->pathTraverser->SetSpeed(speed);
}

void TravelingHeroes::MoveToLocation(Location& from, Location& to, float startElapsedTime) {
    // First of all, or a figure that is all but there could arrive in the middle of this.
    StopMovingAndHide();
    // The old toLocation_ must be told before it is overwritten below, and arrivals left from the
    // last journey must go, or TravelingHeroArrived would count them towards this one.
    RemoveFromDestination();
    isAtLocation_ = false;
    arrivedTravelingHeroes_.clear();
    // InstantReturnToCastle calls back into this method. With nobody alive the test would hold
    // there again, and instantReturning_ stops the two from calling each other for ever.
    if (!instantReturning_ && ReturnsAtOnceFrom(from)) {
        InstantReturnToCastle(false);
        return;
    }
    UpdateSpeed();
    fromLocation_ = from;
    toLocation_ = to;
    to.AddHeroesTravelingToLocation(*this);
    SetHeroesLocation(LocationType::None);
    pathTraverser->MoveFromToWithStart(from.GetObject(), to.GetObject(), startElapsedTime);
    // Without a road nobody moves, and the watchdog will bring the party home.
    if (pathTraverser->GetPath()) StartFigures(startElapsedTime);
    SummaryMenu::Instance()->AddTravelingHeroes(*this);
}

// A lone hero with ShadowRun skips the road only when leaving a mission. A party without a living
// hero, or without any hero, skips it from everywhere.
bool TravelingHeroes::ReturnsAtOnceFrom(const Location& from) const {
    const bool loneShadowRunner = dynamic_cast<const MissionLocation*>(&from) && heroes_.size() == 1 &&
                                  heroes_.front()->GetSkill(HeroSkillID::ShadowRun);
    return loneShadowRunner || std::ranges::none_of(heroes_, &Hero::IsAlive);
}

// Figure i sets out perCharacterDelay * i after the first. With a delay of 0.7 and 1 second
// elapsed, figure 0 is 1 second along, figure 1 is 0.3 along, and figure 2 still has 0.4 to wait.
void TravelingHeroes::StartFigures(float elapsed) {
    for (std::size_t index = 0; index < travelingHeroes_.size(); ++index) {
        const float walked = elapsed - perCharacterDelay * static_cast<float>(index);
        travelingHeroes_[index]->SetupPath(pathTraverser->GetPath());
        travelingHeroes_[index]->ScheduleMovement(std::max(-walked, 0.0f), std::max(walked, 0.0f));
    }
}

void TravelingHeroes::WalkOn(float elapsed, const std::vector<int>& route) {
    pathTraverser->RestoreRoute(fromLocation_->GetObject(), toLocation_->GetObject(), route);
    MoveToLocation(*fromLocation_, *toLocation_, elapsed);
}

void TravelingHeroes::RemoveFromDestination() {
    if (!toLocation_) return;
    toLocation_->RemoveHeroesTavelingToOrAtLocation(*this);
    OnLocationChange.Invoke(nullptr);
}

// isAtLocation_ is set before the destination is told, because that call may send the party off
// again through MoveToLocation, which clears the flag.
void TravelingHeroes::TravelingHeroArrived(TravelingHero& figure) {
    arrivedTravelingHeroes_.emplace_back(figure);
    if (arrivedTravelingHeroes_.size() != travelingHeroes_.size()) return;
    isAtLocation_ = true;
    SetHeroesLocation(toLocation_->locationType);
    toLocation_->SetHeroesArrivedAtLocation(*this);
    // Unless it was turned back on the spot.
    if (isAtLocation_) OnLocationChange.Invoke(toLocation_);
}

// Plays the arrival of each figure by hand. The count is cleared first: with three figures and one
// already in, it would reach 3 at the second call, and the destination would be told too early.
void TravelingHeroes::InstantArrive() {
    pathTraverser->StopMoving();
    arrivedTravelingHeroes_.clear();
    for (const Handle<TravelingHero>& figure : travelingHeroes_) figure->OnArrivedAtTarget();
}

void TravelingHeroes::StopMovingAndHide() {
    pathTraverser->StopMoving();
    for (const Handle<TravelingHero>& figure : travelingHeroes_) figure->StopMovingAndHide();
}

void TravelingHeroes::EmergencyTermination() {
    StopMovingAndHide();
    SummaryMenu::Instance()->RemoveTravelingHeroes(*this);
    GetObject().Destroy();
}

ResourceAmount TravelingHeroes::GetInstantReturnToCastleCost() const {
    return {ResourceType::Gold, InstantReturnGoldPerHero * std::ssize(heroes_)};
}

void TravelingHeroes::ConfirmPurchaseInstantReturnToCastle() {
    if (isAtLocation_) return;
    const std::string price = GetInstantReturnToCastleCost().ToSpriteText(" ", false);
    ConfirmationPopup::Spawn(Localization::Translate("SummaryMenu/InstantReturnConfirm", {{"RESOURCES", price}}),
                             [party = Handle(this)](bool confirmed) {
                                 // The party can be gone, or have arrived, by the time the popup
                                 // is answered. So the handle is tested here, and isAtLocation_
                                 // again in PurchaseInstantReturnToCastle before any gold is
                                 // withdrawn.
                                 if (confirmed && party) party->PurchaseInstantReturnToCastle();
                             });
}

void TravelingHeroes::PurchaseInstantReturnToCastle() {
    if (isAtLocation_ || !Castle::Instance()->Resources.Withdraw(GetInstantReturnToCastleCost())) return;
    InstantReturnToCastle(true);
}

void TravelingHeroes::InstantReturnToCastle(bool setMissionToIdle) {
    if (isAtLocation_) return;
    instantReturning_ = true;
    // Read before MoveToLocation replaces toLocation_ with the castle. A battle still scheduled
    // there would wait for a party that no longer comes.
    auto* mission = dynamic_cast<MissionLocation*>(toLocation_.Get());
    if (setMissionToIdle && mission && mission->GetMissionState() == MissionState::BattleScheduled) {
        mission->SetMissionState(MissionState::Idle);
    }
    MoveToLocation(*Castle::Instance(), *Castle::Instance(), EndOfAnyRoad);
}

// A party counts as stuck after 30 + 5 * 5 = 55 seconds at exactly the same position; a move seen
// during the short looks starts the cycle over from the new place. A party found at a location
// after the long look is left alone until it leaves.
Routine TravelingHeroes::UnstuckRoutine() {
    while (true) {
        const Vec3 cachedLocation = GetObject().Position();
        const auto standsStill = [this, cachedLocation] { return GetObject().Position() == cachedLocation; };
        co_await Seconds(FirstLookSeconds);
        if (isAtLocation_) {
            while (isAtLocation_) co_await Seconds(NextLookSeconds);
            continue;
        }
        for (int look = 0; look < NextLooks && standsStill(); ++look) co_await Seconds(NextLookSeconds);
        if (!standsStill()) continue;
        ReportStuck(cachedLocation);
        InstantReturnToCastle(true);
    }
}

void TravelingHeroes::ReportStuck(Vec3 cachedLocation) const {
    const PathTraverser& walker = *pathTraverser;
    const Path* path = walker.GetPath().get();
    const auto name = [](const SceneObject* object) { return object ? object->Name() : ""; };
    const auto point = [](Vec3 at) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z); };
    ReportFault(fmt::format("Stuck Heroes! From: {} To: {} Has Path: {} PT From: {} PT To: {} Elapsed Time: {} "
                            "Seconds To Traverse {} Number of nodes: {} Cached Location: {} Current Location: {}",
                            NameOf(fromLocation_), NameOf(toLocation_), path != nullptr, name(walker.From),
                            name(walker.To), walker.ElapsedTime, path ? walker.GetSecondsToTraverse() : 0,
                            path ? path->Nodes().size() : 0, point(cachedLocation), point(GetObject().Position())),
                "Stuck Heroes");
}

TravelingHeroesSaveData TravelingHeroes::Save() const {
    // Between Load and Resume the route and the elapsed time are known only from the record, so a
    // save made then writes it back unchanged.
    if (pendingRecord_) return *pendingRecord_;
    TravelingHeroesSaveData record{.arrivedAtLocation = isAtLocation_,
                                   .elapsedTravelTime = pathTraverser->ElapsedTime,
                                   .guid = guid_.ToString(),
                                   .fromLocationID = fromLocation_->locationID,
                                   .toLocationID = toLocation_->locationID,
                                   .route = pathTraverser->SaveRoute()};
    for (const auto& hero : heroes_) record.heroIDs.push_back(hero->GetHeroID());
    return record;
}

void TravelingHeroes::Load(const TravelingHeroesSaveData& record) {
    isAtLocation_ = record.arrivedAtLocation;
    guid_ = Guid::Parse(record.guid);
    fromLocation_ = LocationManager::Instance()->GetLocation(record.fromLocationID);
    toLocation_ = LocationManager::Instance()->GetLocation(record.toLocationID);
    AddHeroes(FindSavedHeroes(record.heroIDs));
    // With none of the saved heroes found there is nobody to move: the party leaves its
    // destination and destroys itself, and Resume is not registered.
    if (heroes_.empty()) {
        RemoveFromDestination();
        EmergencyTermination();
        return;
    }
    SetHeroesLocation(isAtLocation_ ? toLocation_->locationType : LocationType::None);
    // Its road is opened by missions, and its speed set by research, that may load after it.
    pendingRecord_ = record;
    GameInitializer::Instance()->OnLoadComplete.AddListener(this, &TravelingHeroes::Resume);
}

void TravelingHeroes::Resume() {
    const std::optional<TravelingHeroesSaveData> record = std::exchange(pendingRecord_, std::nullopt);
    if (!record) return;
    if (isAtLocation_) {
        ResumeStanding(*record);
    } else {
        WalkOn(record->elapsedTravelTime, record->route);
    }
}

void TravelingHeroes::ResumeStanding(const TravelingHeroesSaveData& record) {
    UpdateSpeed();
    pathTraverser->RestoreRoute(fromLocation_->GetObject(), toLocation_->GetObject(), record.route);
    if (pathTraverser->SetupPathing(fromLocation_->GetObject(), toLocation_->GetObject()) &&
        pathTraverser->GetPath()->Nodes().size() >= 2) {
        pathTraverser->ResumePosition(record.elapsedTravelTime);
        SummaryMenu::Instance()->AddTravelingHeroes(*this);
        return;
    }
    for (const auto& hero : heroes_) DebugLog::Normal(hero->Name());
    ReportFault(
        fmt::format("Couldn't resume position during Load of TravelingHeroes.\nGUID: {}\nIsAtLocation: {}\n"
                    "FromLocation: {}\nToLocation: {}\nElapsedTime: {}",
                    record.guid, isAtLocation_, NameOf(fromLocation_), NameOf(toLocation_), record.elapsedTravelTime),
        "Single Node");
    // InstantReturnToCastle does nothing for a party that has arrived, so the flag goes first.
    isAtLocation_ = false;
    InstantReturnToCastle(true);
}

// Replays the time away leg by leg. Say the leg lasts 100 seconds with 40 walked, so 60 are to go.
// After 50 seconds away the party walks on from 90. After 90 it has arrived with 30 left for the
// idle battle and, if PerformIdleBattle returns true, for the way back. After 200 it has 140 left,
// so it completes the way back too, with 40 to spare.
void TravelingHeroes::LoadIdle(TimeSpan elapsed) {
    if (!pathTraverser->GetPath()) return;
    // A clock that was set back takes nobody backwards.
    const float seconds = std::max(static_cast<float>(elapsed.TotalSeconds()), 0.0f);
    const float legSeconds = pathTraverser->GetSecondsToTraverse();
    const float toGo = legSeconds - pathTraverser->ElapsedTime;
    if (seconds < toGo) {
        WalkOn(pathTraverser->ElapsedTime + seconds, pathTraverser->SaveRoute());
        return;
    }
    const float idleTimeLeft = seconds - toGo;
    if (toLocation_.Get() == Castle::Instance().Get()) {
        ArriveIdle(idleTimeLeft);
        return;
    }
    if (auto* mission = dynamic_cast<MissionLocation*>(toLocation_.Get())) {
        mission->SetHeroesAtLocationSilent(*this);
        if (!mission->PerformIdleBattle(idleTimeLeft)) {
            StandAtDestination();
            return;
        }
    }
    // The way back is taken to last as long as the way there.
    MoveToLocation(*toLocation_, *fromLocation_, std::min(idleTimeLeft, legSeconds));
    if (idleTimeLeft >= legSeconds) ArriveIdle(idleTimeLeft - legSeconds);
}

void TravelingHeroes::ArriveIdle(float idleTimeLeft) {
    InstantArrive();
    Castle& castle = *Castle::Instance();
    if (toLocation_.Get() == &castle) castle.SendHeroesToHospitalIdle(*this, idleTimeLeft);
}

// The quiet counterpart of TravelingHeroArrived: LoadIdle has already placed the party with
// SetHeroesAtLocationSilent, so SetHeroesArrivedAtLocation is not called. ElapsedTime is set to
// the full leg, so a later save records the journey as walked to its end.
void TravelingHeroes::StandAtDestination() {
    StopMovingAndHide();
    pathTraverser->ElapsedTime = pathTraverser->GetSecondsToTraverse();
    pathTraverser->ResumePosition(pathTraverser->ElapsedTime);
    SetHeroesLocation(toLocation_->locationType);
    isAtLocation_ = true;
    OnLocationChange.Invoke(toLocation_);
}

}  // namespace tolvane
