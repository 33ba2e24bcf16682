/*
 * Gives mission tests short cuts to recruit heroes, send parties, mark missions as beaten and wait
 * for what follows. A typical test opens the roads with Conquer or ConquerAllBut, adds heroes with
 * Recruit, sends them with Send and then lets time pass. References taken from these helpers must
 * be fetched again after a restart.
 */
#pragma once

#include "buildings/hospital/hospital.h"
#include "engine/scene/runtime.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "missions/enemies/enemy.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_list.h"
#include "missions/travel/traveling_heroes.h"
#include "play/game_test.h"
#include "world/locations/location_manager.h"
#include "world/paths/path_traverser.h"
#include "world/town/castle.h"

namespace tolvane {

/// A new game with short cuts to heroes, parties and open roads. Everything is looked up by id, since a restart
/// replaces the whole scene.
class MissionTest : public GameTest {
protected:
    /// Enough to win any fight of the first areas.
    static constexpr int Veteran = 1'000'000;

    static Castle& Home() { return *Castle::Instance(); }
    static std::vector<std::shared_ptr<BattleReport>> Reports() { return BattleReportList::Instance()->AllReports(); }
    static std::vector<TravelingHeroes*> Parties() { return Runtime::Get().FindAll<TravelingHeroes>(); }
    static std::int64_t Balance(ResourceType type) { return Home().Resources[type].Balance(); }

    template <class T = MissionLocation>
    static T& Mission(LocationID id) {
        // Throws std::bad_cast if the location is not of the type asked for, so a wrong T fails at
        // once.
        return dynamic_cast<T&>(LocationManager::Instance()->GetLocation(id));
    }

    static std::shared_ptr<Hero> Recruit(HeroID id, int experience = 0) {
        const auto hero = HeroFactory::CreateHero(id, true);
        // Experience comes before the healing, so that health gained by levelling is filled up as
        // well.
        hero->AddExperience(experience);
        hero->HealFull();
        Home().AddRecruitedHero(hero);
        return hero;
    }

    static TravelingHeroes& Send(const std::vector<HeroID>& heroes, LocationID to) {
        TravelingHeroes& party = TravelingHeroes::SpawnEmpty();
        party.AddHeroes(FindSavedHeroes(heroes));
        // Heroes leave the hospital before the party sets out, so a wounded one can be sent too.
        for (const auto& hero : party.GetHeroes()) Hospital::Instance()->CheckOutPatient(*hero);
        party.MoveToLocation(Home(), Mission(to), 0);
        return party;
    }

    static void Conquer(std::initializer_list<LocationID> ids) {
        for (const LocationID id : ids) {
            Mission(id).SetMissionState(MissionState::Beaten);
            // No battle is fought here, so the victory event is raised by hand for those who
            // listen to it.
            Mission(id).onBattleWon.Invoke();
        }
    }

    /// Opens every road, leaving those missions to be fought.
    static void ConquerAllBut(const std::vector<LocationID>& spared) {
        for (Location* location : LocationManager::Instance()->GetAllLocations()) {
            // Locations that are not missions give a null pointer here and are skipped.
            if (dynamic_cast<MissionLocation*>(location) && std::ranges::count(spared, location->locationID) == 0) {
                Conquer({location->locationID});
            }
        }
    }

    [[nodiscard]] bool WaitForReplay(LocationID id) {
        // The mission is looked up anew at each check. False means that the limit ran out, so
        // callers should assert the result.
        return game.WaitUntil([id] { return Mission(id).IsShowingDisplayBattle(); }, 300);
    }
    [[nodiscard]] bool WaitForReplayToEnd(LocationID id) {
        return game.WaitUntil([id] { return !Mission(id).IsShowingDisplayBattle(); }, 300);
    }
    [[nodiscard]] bool WaitUntilEveryoneIsHome() {
        return game.WaitUntil([] { return Parties().empty(); }, 600);
    }
};

}  // namespace tolvane
