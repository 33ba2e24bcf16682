#pragma once

#include <initializer_list>
#include <string_view>

#include "drive/driver.h"
#include "drive/player/hands.h"
#include "world/locations/location_id.h"

namespace tolvane::drive {

/// Leads the tour from one screen to the next. It taps as a player does, and skips the weeks of play between an early
/// and a late game by arranging them. What cannot be done throws std::runtime_error.
class Guide {
public:
    explicit Guide(Driver& driver) : game(driver), hands(driver) {}

    Driver& game;
    Hands hands;

    /// The object of that name that is shown, or null.
    static SceneObject* Shown(std::string_view name);

    void Press(std::initializer_list<std::string_view> controls);
    /// Returns to the map first.
    void Open(std::initializer_list<std::string_view> controls);
    void LookAt(LocationID place);
    /// Opens the location's menu, and then presses the controls.
    void Visit(LocationID place, std::initializer_list<std::string_view> controls = {});
    /// Fills the party in the mission view.
    void ChooseHeroes(int count);
    /// From the roster.
    void OpenFirstHero();
    /// Sends a party of that size, and opens the report of its battle.
    void Fight(LocationID mission, int heroes);
    void OpenReport(LocationID mission);
    void Talk(LocationID place);
    /// Plays until the control can be pressed.
    void Await(std::string_view control);

    void FollowTutorialToStep(int step);
    void FollowTutorialToScreen(std::string_view name);
    void FinishTutorial();

    /// Every building at its first level, and a little of everything in the purse.
    void ArrangeYoungTown();
    /// Nearly every mission won.
    void ArrangeLateMap();
    /// Every building grown and every quest begun, with all the heroes, every item and vast sums.
    void ArrangeLateGame();
    /// Lifts the fog and opens the roads as victories would, but leaves the enemies where they stand.
    void ArrangeOpenMap();

private:
    void FollowTutorialUntil(const std::function<bool()>& arrived);
};

}  // namespace tolvane::drive
