/*
 * Holds what the map's locations have in common: locking, selection, colour tweens, sprites and
 * the parties of heroes tied to them. A click goes through SelectLocation() to the location
 * manager; OnLocationSelected() and OnLocationDeselected() then drive the menu and the pulse.
 * Parties sit in two lists, on the way and arrived, and are moved between them by the methods
 * below. Both lists are saved as records and rebuilt from scratch on loading.
 */
#include "world/locations/location.h"

#include <algorithm>
#include <stdexcept>

#include "core/foundation/debug_log.h"
#include "core/helpers/scene_extensions.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/storage/save_store.h"
#include "missions/locations/mission_location.h"
#include "missions/travel/traveling_heroes.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/map/floating_building_icon.h"
#include "ui/map/pointer_click.h"
#include "ui/navigation/location_menu.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

constexpr std::string_view TravelingKey = "TravelingHeroes";
constexpr std::string_view AtLocationKey = "HeroesAtLocation";

using PartyRecords = std::vector<TravelingHeroesSaveData>;

// Keeps each party in a list at most once, so reporting the same party twice does no harm.
void AddOnce(Location::Parties& parties, TravelingHeroes& party) {
    if (std::find(parties.begin(), parties.end(), &party) == parties.end()) parties.emplace_back(party);
}

void Remove(Location::Parties& parties, TravelingHeroes& party) {
    std::erase_if(parties, [&party](const TravelingHeroes* listed) { return listed == &party; });
}

PartyRecords ToRecords(const Location::Parties& parties) {
    PartyRecords records;
    for (const TravelingHeroes* party : parties) {
        // Handles whose party is gone are left out of the save.
        if (party) records.push_back(party->Save());
    }
    return records;
}

void Terminate(Location::Parties& parties) {
    // The list is emptied before the loop starts, so a party that takes itself off the list while
    // terminating cannot disturb the iteration.
    for (TravelingHeroes* party : std::exchange(parties, {})) {
        if (party) party->EmergencyTermination();
    }
}

void Restore(Location::Parties& parties, const PartyRecords& records) {
    for (const TravelingHeroesSaveData& record : records) {
        TravelingHeroes& party = TravelingHeroes::SpawnEmpty();
        // The party is listed before it loads, so if loading reports it to this same list,
        // AddOnce() finds it there.
        parties.emplace_back(party);
        party.Load(record);
    }
}

// A renderer without a sprite counts as no picture.
SpriteRenderer* PictureOn(const SceneObject& object) {
    SpriteRenderer* renderer = object.Get<SpriteRenderer>();
    return renderer && renderer->sprite ? renderer : nullptr;
}

}  // namespace

void Location::OnCreate() {
    boxCollider = GetObject().Get<BoxCollider>();
    LocationManager::Instance()->RegisterLocation(*this);
    // A component assigned beforehand takes precedence; the location's own object is searched
    // otherwise.
    if (!pointerClickComponent) pointerClickComponent = GetObject().Get<PointerClick>();
    if (pointerClickComponent) pointerClickComponent->OnPointerClicked.AddListener(this, &Location::SelectLocation);
    // Each victory runs the full check again, and the location opens with the last one needed.
    for (const auto& mission : lockingMissions) mission->onBattleWon.AddListener(this, &Location::Unlock);
    if (mainSprite) sprites.push_back(mainSprite);
    // Comes last, so that an override finds the collider, the listeners and the sprite list set
    // up.
    OnAwake();
}

std::string Location::LocationName() const {
    return Localization::Translate("Locations/Names/" + EnumName(locationID));
}

int Location::GetUnbeatenLockingMissions() const {
    return static_cast<int>(std::ranges::count_if(lockingMissions, [](const Handle<MissionLocation>& mission) {
        // A beaten mission still counts while its battle is on display, which holds the unlocking
        // back until then.
        return !mission->IsBeaten() || mission->IsShowingDisplayBattle();
    }));
}

void Location::Unlock() {
    // The state is worked out anew on each call: the fog must be lifted and no mission left. With
    // two of three missions beaten, the count is 1 and the location stays locked.
    unlocked_ = FogOfWarUnlocked && GetUnbeatenLockingMissions() == 0;
    if (unlocked_) OnUnlock();
    // Runs whether or not the location opened, as a locked one may show a sign too.
    SetClickIndicator(false);
}

void Location::Lock() {
    unlocked_ = false;
    DeselectLocation();
}

void Location::SelectLocation() {
    if (unlocked_) {
        LocationManager::Instance()->SelectLocation(*this);
    } else {
        // A click on a locked location clears whatever selection there is.
        LocationManager::Instance()->DeselectLocation();
    }
}

void Location::DeselectLocation() {
    LocationManager::Instance()->DeselectLocationIfSelected(*this);
}

void Location::OnLocationSelected() {
    // The menu must know its location before it opens, since opening fills it from that location.
    locationMenu->SetLocation(this);
    OpenLocationMenu();
    TweenMainYoyo();
    AudioManager::Instance()->PlayOneShot(ClipType::BuildingSelect, 0.8f);
}

void Location::OnLocationDeselected() {
    // Passing null lets the menu let go of this location before it closes.
    locationMenu->SetLocation(nullptr);
    CloseLocationMenu();
    TweenMainToNormal();
}

void Location::OpenLocationMenu() {
    locationMenu->OpenMenu();
}

void Location::CloseLocationMenu() {
    locationMenu->CloseMenu();
}

void Location::RemoveClickIndicator() {
    ComponentExtensions::DestroySceneObject(clickIndicator);
    // Cleared so that a later SetClickIndicator() sees that there is no sign and can make a new
    // one.
    clickIndicator = nullptr;
}

void Location::TweenClickIndicatorYoyo() {
    if (clickIndicator) clickIndicator->TweenColorYoyo(endColor, tweenTime);
}

void Location::TweenClickIndicatorToNormal() {
    if (clickIndicator) clickIndicator->TweenColorNormal(startColor, tweenTime);
}

void Location::KillTweens() {
    for (Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
}

void Location::Pulse(SpriteRenderer& sprite) {
    // A pulse swings back to the colour it began with, so it must not begin halfway through another.
    sprite.color = startColor;
    // Loops until KillTweens() stops it, so it has to be kept in tweens_.
    tweens_.push_back(TweenColor(sprite, endColor, tweenTime).SetLoops(Forever, LoopType::Yoyo));
}

void Location::TweenMainYoyo() {
    KillTweens();
    Pulse(*mainSprite);
}

void Location::TweenAllYoyo() {
    KillTweens();
    for (SpriteRenderer* sprite : sprites) {
        if (sprite) Pulse(*sprite);
    }
}

void Location::TweenMainToNormal() {
    // The endless pulse must stop first, or both tweens would write the colour. The way back then
    // starts from whatever colour the pulse had reached.
    KillTweens();
    tweens_.push_back(TweenColor(*mainSprite, startColor, tweenTime));
}

void Location::TweenAllToNormal() {
    KillTweens();
    for (SpriteRenderer* sprite : sprites) {
        if (sprite) tweens_.push_back(TweenColor(*sprite, startColor, tweenTime));
    }
}

Rect Location::GetMainSpriteBounds() const {
    return mainSprite->Bounds();
}

Rect Location::GetSpritesBounds() const {
    // There must be at least one sprite; at() throws on an empty list. Starting from a real sprite
    // keeps an empty rectangle at the origin from stretching the result.
    Rect bounds = sprites.at(0)->Bounds();
    for (const auto& sprite : sprites) bounds = bounds.Union(sprite->Bounds());
    return bounds;
}

void Location::PopulateSprites(SceneObject& root) {
    const std::vector<SpriteRenderer*> found = root.GetAllInChildren<SpriteRenderer>();
    // Replaces the whole list, including the main sprite that OnCreate() added.
    sprites.assign(found.begin(), found.end());

    SpriteRenderer* main = PictureOn(root);
    // The main sprite is looked for on the root, then on its first child. Failing both, the one
    // already set is kept, and an error is logged if there is none.
    if (!main && !root.Children().empty()) main = PictureOn(*root.Children().front());
    if (main) {
        mainSprite = main;
    } else if (!mainSprite) {
        DebugLog::Error(EnumName(locationID) + " could not find main sprite renderer!", &root);
    } else if (std::ranges::find(found, mainSprite.Get()) == found.end()) {
        // A main sprite from outside this root was not found by the search, so it is added for the
        // tweens and bounds that use the whole list.
        sprites.push_back(mainSprite);
    }
}

void Location::RefitCollider() {
    const Rect bounds = GetMainSpriteBounds();
    boxCollider->offset = GetObject().ToLocal(bounds.Center());
    // World size is divided by the scale to get local size. The absolute value keeps a mirrored
    // object from getting a negative one: 3 units at a scale of -1.5 give 2.
    boxCollider->size = bounds.Size() / glm::abs(GetObject().WorldScale());
}

bool Location::ShowLook(SceneObject& root, const std::vector<std::string>& looks, int index) {
    if (looks.empty()) return false;
    // An index outside the list falls back to the last look: with three looks, both 5 and -1 show
    // the third.
    const Sprite* look = Sprite::Find(index >= 0 && index < std::ssize(looks) ? looks[index] : looks.back());
    SpriteRenderer* renderer = root.Get<SpriteRenderer>();
    // Checked before anything is changed, so on failure the old look and collider stay as they
    // were.
    if (!look || !renderer) return false;
    renderer->sprite = look;
    mainSprite = renderer;
    // The collider is measured from the main sprite, so it can be refitted once the new picture is
    // in place.
    RefitCollider();
    return true;
}

void Location::AddHeroesTravelingToLocation(TravelingHeroes& party) {
    AddOnce(travelingHeroes, party);
}

// Moves the party from one list to the other without raising the arrival, unlike
// SetHeroesArrivedAtLocation().
void Location::SetHeroesAtLocationSilent(TravelingHeroes& party) {
    Remove(travelingHeroes, party);
    AddOnce(heroesAtLocation, party);
}

void Location::SetHeroesArrivedAtLocation(TravelingHeroes& party) {
    SetHeroesAtLocationSilent(party);
    // Called after the lists are changed, so whoever handles the arrival finds the party listed
    // here.
    OnHeroesArrivedAtLocation(party);
}

void Location::OnHeroesLeaveLocation(TravelingHeroes& party) {
    // The party sets off for the castle from the start of the way, and then leaves both lists
    // here, whichever one held it.
    party.MoveToLocation(*this, *Castle::Instance(), 0);
    RemoveHeroesTavelingToOrAtLocation(party);
}

void Location::RemoveHeroesTavelingToOrAtLocation(TravelingHeroes& party) {
    Remove(travelingHeroes, party);
    Remove(heroesAtLocation, party);
}

Guid Location::GetID() const {
    // Derived from locationID alone, so it is the same in every session; two locations sharing a
    // locationID would share this too.
    return Guid::FromFirstField(static_cast<int>(locationID));
}

void Location::Save(SaveSettings& settings) {
    settings.Write(MakeKey(TravelingKey), ToRecords(travelingHeroes));
    settings.Write(MakeKey(AtLocationKey), ToRecords(heroesAtLocation));
}

void Location::Load(SaveSettings& settings) {
    // Parties already on the map are removed first, or loading over a running game would leave
    // them beside the restored ones. Both lists are cleared before either is refilled.
    Terminate(travelingHeroes);
    Terminate(heroesAtLocation);
    Restore(travelingHeroes, settings.Read<PartyRecords>(MakeKey(TravelingKey)));
    Restore(heroesAtLocation, settings.Read<PartyRecords>(MakeKey(AtLocationKey)));
}

void Location::LoadIdle(TimeSpan elapsed) {
    // The parties change the list as they catch up.
    for (TravelingHeroes* party : Parties(travelingHeroes)) {
        // The test is made as each turn comes, since a party may be gone by the time the loop
        // reaches it.
        if (party) party->LoadIdle(elapsed);
    }
}

}  // namespace tolvane
