/*
 * Keeps the running clock and tallies of a simulated play and turns them into snapshots. Played
 * and absent seconds are summed apart, and Days joins them. Deeds and chances both feed the
 * longest-wait figure, while Note reads the realm at the moment of the call, so callers note an
 * event before they change what it describes.
 */
#include "drive/player/diary.h"

#include <algorithm>

#include "drive/player/realm.h"
#include "heroes/hero/hero.h"
#include "heroes/items/item.h"

namespace tolvane::drive {
namespace {

constexpr double Hour = 3600, Day = 24 * Hour;
/// Of a hero's slots, those that there are items for.
constexpr double UsedSlots = 5;

}  // namespace

double Diary::Days() const {
    return (playedSeconds_ + awaySeconds_) / Day;
}

void Diary::AddChance(double at) {
    // The gap is cut off at the first hour: with the last chance at 3500 s and the next at 3700 s
    // it counts as 100. Later gaps come out negative and change nothing.
    longestWait_ = std::max(longestWait_, std::min(at, Hour) - lastChanceAt_);
    lastChanceAt_ = playedSeconds_;
}

void Diary::AddDeed(double begunAt) {
    // The wait ends where the deed began, yet the next one starts at the present second, so time
    // spent on the deed is no wait.
    AddChance(begunAt);
    ++deeds_;
}

void Diary::AddAbsence(double seconds) {
    // Noted before the absence is added, so that the moment carries the day on which the visit
    // ended.
    Note("visit");
    // The exchange yields the count at the previous visit's end and stores the present one for the
    // next comparison.
    if (std::exchange(deedsBeforeVisit_, deeds_) == deeds_) ++emptyVisits_;
    awaySeconds_ += seconds;
}

void Diary::Note(std::string event) {
    const HeroList team = FirstTeam();
    Moment moment{std::move(event), playedSeconds_, Days(), deeds_, static_cast<int>(team.size())};
    for (const auto& hero : team) {
        // Dividing inside the loop means that an empty team never divides by zero.
        moment.heroLevel += static_cast<double>(hero->Level()) / moment.partySize;
        for (const ItemSlot& slot : hero->Items()) {
            if (slot.GetItem()) moment.itemLevel += slot.GetItem()->ItemLevel() / UsedSlots / moment.partySize;
        }
    }
    for (const ResourceType type : {ResourceType::Wood, ResourceType::Stone, ResourceType::Gold}) {
        moment.incomePerHour.Set(type, RoundToLong(IncomePerHour(type)));
    }
    timeline_.push_back(std::move(moment));
}

}  // namespace tolvane::drive
