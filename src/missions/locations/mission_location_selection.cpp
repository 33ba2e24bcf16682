/*
 * Governs a mission's marker on the map, its selection and its menu. SetClickIndicator picks the
 * marker from the current state and has to be called again whenever that state changes. A click on
 * the marker leads to SelectLocation. A mission that still shows its lock can be selected too, but
 * then the unbeaten missions that hold its keys are highlighted, and the menu shows a requirement
 * in place of the enemies. Deselecting undoes the highlight.
 */
#include "core/foundation/debug_log.h"
#include "core/foundation/prefab_manager.h"
#include "engine/render/sprite.h"
#include "missions/locations/mission_location.h"
#include "missions/menus/mission_menu.h"
#include "missions/menus/mission_view.h"
#include "ui/localization/localization.h"
#include "ui/map/floating_building_icon.h"
#include "world/locations/location_manager.h"

namespace tolvane {
namespace {

/// In the mission's local units, for a mission that names no height of its own.
constexpr float DefaultMarkerHeight = 8;

std::string_view IconOf(ClickIndicationSprites marker) {
    switch (marker) {
        case ClickIndicationSprites::Boss: return "icons/boss";
        case ClickIndicationSprites::Clock: return "icons/clock";
        case ClickIndicationSprites::Key: return "icons/key";
        case ClickIndicationSprites::Lock: return "icons/lock";
        case ClickIndicationSprites::Marid: return "icons/marid";
        case ClickIndicationSprites::Exclamation: return "icons/exclamation";
        case ClickIndicationSprites::MissionLocationLoot: return "icons/enemy_chest";
        case ClickIndicationSprites::MissionLocationBarricade: return "icons/barricade";
        // Default has no icon of its own and falls through to the empty result; SetClickIndicator
        // handles it separately. With no default label, compilers can warn about an enumerator
        // that is not handled.
        case ClickIndicationSprites::Default: break;
    }
    return {};
}

}  // namespace

bool MissionLocation::IsLockLocationAndShowingLock() const {
    return !IsBeaten() && overrideIndicationSprite == ClickIndicationSprites::Lock && FogOfWarUnlocked && !Unlocked();
}

void MissionLocation::SelectLocation() {
    if (IsLockLocationAndShowingLock()) {
        // Unlocked() is false here, so the selection goes straight to the manager and bypasses
        // Location::SelectLocation.
        LocationManager::Instance()->SelectLocation(*this);
    } else {
        Location::SelectLocation();
    }
}

void MissionLocation::OnLocationSelected() {
    if (IsLockLocationAndShowingLock()) {
        DebugLog::Normal("Selected Locked Location");
        // Highlights the keys and then carries on to the base class, unlike the branch below,
        // which drops the selection.
        IndicateLockingMissions();
    } else if (IsShowingDisplayBattle() || AreAllBeaten()) {
        DeselectLocation();
        return;
    }
    Location::OnLocationSelected();
}

void MissionLocation::OnLocationDeselected() {
    StopIndicatingLockingMissions();
    Location::OnLocationDeselected();
}

void MissionLocation::IndicateLockingMissions() {
    for (const Handle<MissionLocation>& key : lockingMissions) {
        if (key->IsBeaten()) continue;
        key->TweenMainYoyo();
        // Forced, so that a key mission which would normally hide its marker can show one. The
        // marker has to be there before it is tweened.
        key->SetClickIndicator(true);
        key->TweenClickIndicatorYoyo();
    }
}

void MissionLocation::StopIndicatingLockingMissions() {
    // Beaten missions are not skipped here, since one may have fallen while it was highlighted.
    // The unforced call then removes its marker.
    for (const Handle<MissionLocation>& key : lockingMissions) {
        key->TweenMainToNormal();
        key->SetClickIndicator(false);
        key->TweenClickIndicatorToNormal();
    }
}

void MissionLocation::SetClickIndicator(bool force) {
    const bool showsLock = overrideIndicationSprite == ClickIndicationSprites::Lock;
    if (disableClickIndicator) {
        DebugLog::Error(EnumName(locationID) + " set to not use click indicator!", &GetObject());
    } else if (!force && (IsBeaten() || IsShowingDisplayBattle() || (!Unlocked() && !showsLock))) {
        RemoveClickIndicator();
    } else if (showsLock) {
        SetLockIndicator();
    } else if (hideEnemies) {
        SpawnClickIndicator("icons/question", {1, 1});
    } else if (overrideIndicationSprite != ClickIndicationSprites::Default) {
        SpawnClickIndicator(IconOf(overrideIndicationSprite), GetClickIndicatorSize());
    } else {
        SpawnClickIndicator(GetClickIndicatorSprite(), GetClickIndicatorSize());
    }
}

void MissionLocation::SetLockIndicator() {
    if (Unlocked()) {
        // SpawnClickIndicator keeps a marker that already exists, so without this the lock would
        // never turn into the boss icon.
        RemoveClickIndicator();
        SpawnClickIndicator(IconOf(ClickIndicationSprites::Boss), GetClickIndicatorSize());
    } else if (FogOfWarUnlocked) {
        SpawnClickIndicator(IconOf(ClickIndicationSprites::Lock), GetClickIndicatorSize());
        // Set on every call, even if the marker was there before, so the number follows the keys:
        // 3 becomes 2 at the next update after one falls. In the fog neither branch runs and no
        // marker is spawned.
        clickIndicator->SetText(true, Localization::TranslateOutline("MissionLocation/KeysLeft",
                                                                     {{"NUMBER", GetUnbeatenLockingMissions()}}));
    }
}

void MissionLocation::SpawnClickIndicator(std::string_view icon, Vec2 size) {
    if (clickIndicator) return;
    Vec3& place = overrideDefaultClickIndicatorLocalPosition;
    // A height of 0 means that none was set: (2, 0, 5) becomes (2, 8, 0). The reference writes
    // this back to the member, where a timed mission's countdown label also reads its place.
    if (place.y == 0) place = {place.x, DefaultMarkerHeight, 0};

    PrefabManager& prefabs = *PrefabManager::Instance();
    // Compares the text, so the boss pin and effect appear for this icon whichever branch asked
    // for it.
    const bool boss = icon == IconOf(ClickIndicationSprites::Boss);
    clickIndicator = prefabs.SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon, &GetObject());
    clickIndicator->OnClick().AddListener(this, &MissionLocation::SelectLocation);
    clickIndicator->Init(Sprite::Get(boss ? "markers/pin_boss" : "markers/pin"), Sprite::Get(icon), size);
    clickIndicator->StartHoverLocal(place);
    if (boss) prefabs.SpawnPrefab(PrefabID::BossIconFX, &clickIndicator->IconTransform());
}

void MissionLocation::SetAsMissionViewTarget() {
    MissionView::Instance()->missionLocation = this;
}

void MissionLocation::OpenLocationMenu() {
    SetAsMissionViewTarget();
    MissionMenu::Instance()->OpenMenu();
}

void MissionLocation::CloseLocationMenu() {
    MissionMenu::Instance()->CloseMenu();
}

void MissionLocation::LoadEnemyListView() {
    MissionMenu& menu = *MissionMenu::Instance();
    // The menu is shared by the missions, so the cards of the last one shown must go first, even
    // if this one is locked.
    menu.ClearEnemiesList();
    if (IsLockLocationAndShowingLock()) {
        menu.SetAttackButton(false, false, "");
        menu.SetRequirementsText(true, Localization::Translate("MissionMenu/LockedRequirement"));
        return;
    }
    // Once the mission is beaten the secret is out, and the list shows whoever still stands.
    if (hideEnemies && !IsBeaten()) {
        menu.AddMysteryCard();
    } else {
        for (const auto& enemy : EnemyFactory::UngroupEnemies(enemies_)) menu.AddEnemyInstance(enemy);
    }
    menu.UpdateEnemyScroll();
    const bool fulfilled = BuildingRequirementsFulfilled();
    menu.SetAttackButton(MissionAvailable(), fulfilled, Localization::Translate(AttackButtonTerm()));
    // The requirement appears only if the building is all that prevents an attack. During a battle
    // or after a win, MissionAvailable() is false and the text stays hidden.
    menu.SetRequirementsText(MissionAvailable() && !fulfilled, GetRequirementsText());
}

std::string MissionLocation::AttackButtonTerm() const {
    return hideEnemies ? "Missions/Buttons/Investigate" : "Missions/Buttons/Attack";
}

}  // namespace tolvane
