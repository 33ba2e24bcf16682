/*
 * Plays the game at random and throws at the first broken rule. RunMonkey repeats Step, which
 * sends one input through GiveRandomInput, now and then ends the game, restarts it if it is not
 * running, and then checks the castle's stocks and heroes. The choices are all drawn from the one
 * Random passed in, so adding, dropping or reordering a draw changes everything that follows for a
 * given seed.
 */
#include "drive/monkey.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "buildings/hospital/hospital.h"
#include "drive/driver.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "heroes/hero/hero.h"
#include "heroes/items/potion_type.h"
#include "missions/travel/traveling_heroes.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/navigation/view_stack.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_type.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

// On average, once in that many inputs.
constexpr int RestartEvery = 400, FindWayOutEvery = 60, DrawEvery = 20;

// The upper end of Range must be exclusive for integers, or the index could equal the size. An
// empty list has no valid index, so callers with lists that may be empty test for that first.
template <class List>
auto Pick(Random& random, const List& list) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

bool OnceIn(Random& random, int times) {
    return random.Range(0, times) == 0;
}

// The braces evaluate x before y, so the order of the two draws is fixed by the language.
Vec2 AnyPixel(const Driver& driver, Random& random) {
    return driver.options.size * Vec2{random.Value(), random.Value()};
}

std::vector<ControlInfo> ControlsWithinReach() {
    std::vector<ControlInfo> controls;
    for (const SceneObject* root : Runtime::Get().Roots()) {
        for (ControlInfo& control : SurveyControlsUnder(*root)) {
            if (control.reach == Reach::Tappable) controls.push_back(std::move(control));
        }
    }
    return controls;
}

// With nothing tappable the input still happens, as a tap on any pixel.
void TapAnyControl(Driver& driver, Random& random) {
    const std::vector<ControlInfo> controls = ControlsWithinReach();
    // Often too soon for the last tap's animation to have ended.
    const double settle = Pick(random, std::array{0.0, 0.1, Driver::SettleSeconds});
    driver.Tap(controls.empty() ? AnyPixel(driver, random) : Pick(random, controls).tapPoint, settle);
}

/// Drags alone would hardly ever reach the far areas, or find the town again.
void VisitAnyLocation(Driver& driver, Random& random) {
    // Without a location manager there is no map to travel, so the input only lets one frame pass.
    if (!LocationManager::Instance()) return driver.Frame();
    std::vector<LocationID> open;
    for (const Location* location : LocationManager::Instance()->GetAllLocations()) {
        if (location->Unlocked()) open.push_back(location->GetLocationID());
    }
    // With nothing open the castle is taken without a draw. Otherwise it gets a third of the
    // visits, plus its share of the rest if it is in the list itself.
    driver.GoTo(EnumName(open.empty() || OnceIn(random, 3) ? LocationID::Castle : Pick(random, open)));
}

void CheckBalances(const Castle& castle) {
    for (const ResourceType type : EnumValues<ResourceType>()) {
        if (castle.Resources[type].Balance() < 0) throw std::runtime_error("Negative balance of " + EnumName(type));
    }
    for (const auto& [type, count] : castle.Potions) {
        if (count < 0) throw std::runtime_error("Negative count of " + EnumName(type));
    }
}

/// Each hero is in the castle, in the hospital or in one party, and knows which.
void CheckWhereabouts(const Castle& castle) {
    // Multisets, so that a hero listed twice is counted twice and not silently merged.
    std::multiset<HeroID> recruited, travelling;
    for (const TravelingHeroes* party : Runtime::Get().FindAll<TravelingHeroes>()) {
        // A party about to be destroyed can still be found here, and its heroes may already be
        // counted elsewhere.
        if (party->GetObject().IsDestroyPending()) continue;
        for (const auto& hero : party->GetHeroes()) travelling.insert(hero->GetHeroID());
    }
    for (const auto& hero : castle.RecruitedHeroes()) recruited.insert(hero->GetHeroID());
    for (const auto& hero : castle.RecruitedHeroes()) {
        const HeroID id = hero->GetHeroID();
        const LocationType place = hero->GetLocation();
        const bool patient = Hospital::Instance()->GetPatientDataForPatient(*hero) != nullptr;
        // The two conditions add 0 or 1 each. A patient in no party gives 0 + 1 + 0 = 1 and
        // passes; if a party listed the same hero too, the sum would be 2.
        const std::size_t places = travelling.count(id) + patient + (place == LocationType::Castle);
        // The last comparison catches what the sum misses: a hero with patient data whose own
        // location is neither castle nor hospital also adds up to 1.
        if (recruited.count(id) == 1 && places == 1 && patient == (place == LocationType::Hospital)) continue;
        throw std::runtime_error(fmt::format("{} is at {}, recruited {} times, in {} parties and {} patient",
                                             EnumName(id), EnumName(place), recruited.count(id), travelling.count(id),
                                             patient ? "a" : "no"));
    }
}

// During the tutorial the absence of an open view is enough. Afterwards the settings button must
// also be tappable. FindWayOut takes this as its sign of success.
bool ShowsMap() {
    if (!ViewStack::Instance() || ViewStack::Instance()->ShowingView()) return false;
    // The first lessons hide the button.
    if (TutorialManager::Instance()->IsActive()) return true;
    return std::ranges::count(SurveyControls("HUD/Settings"), Reach::Tappable, &ControlInfo::reach) > 0;
}

/// Tries the back button, and whatever can be tapped where that does not help. Quitting is no way out.
void FindWayOut(Driver& driver, Random& random) {
    constexpr int BackPresses = 4, MostTries = 60;
    for (int tries = 0; tries < MostTries; ++tries) {
        if (ShowsMap()) return;
        std::vector<ControlInfo> controls = ControlsWithinReach();
        std::erase_if(controls, [](const ControlInfo& control) { return control.name == "Exit"; });
        // Tries 0 to 3 go back; from then on taps and back presses alternate, so try 4 taps, 5
        // goes back and 6 taps. The test for an empty list also keeps Pick from being given one.
        if (tries < BackPresses || tries % 2 == 1 || controls.empty()) {
            driver.Back();
        } else {
            driver.Tap(Pick(random, controls).tapPoint);
        }
        driver.Wait(Driver::SettleSeconds);
        // Removing "Exit" from the list does not stop the back button from ending the game, so
        // that is checked after each try.
        if (!driver.IsRunning()) throw std::runtime_error("The only way out was to quit");
    }
    std::vector<std::string> names;
    for (const ControlInfo& control : ControlsWithinReach()) names.push_back(control.name);
    throw std::runtime_error(fmt::format("No way out of a screen with: {}", fmt::join(names, ", ")));
}

void Step(Driver& driver, Random& random) {
    // Mostly a struggling phone, whose few frames make a long run affordable.
    driver.frameSeconds = OnceIn(random, 8) ? 1.0 / 30 : 0.25;
    GiveRandomInput(driver, random);
    // One input in 400 on average ends the game, a third of the time by Kill and otherwise by
    // Quit.
    if (driver.IsRunning() && OnceIn(random, RestartEvery)) OnceIn(random, 3) ? driver.Kill() : driver.Quit();
    // This also covers a game that the input itself ended, so the checks below meet a running
    // game.
    if (!driver.IsRunning()) driver.Restart(Pick(random, std::array{0, 30, 4000, 100'000}));
    if (const Castle* castle = Castle::Instance(); castle && HasStarted()) {
        CheckBalances(*castle);
        CheckWhereabouts(*castle);
    }
    if (OnceIn(random, DrawEvery)) driver.Draw();
    if (OnceIn(random, FindWayOutEvery)) FindWayOut(driver, random);
}

}  // namespace

void GiveRandomInput(Driver& driver, Random& random) {
    constexpr Vec2 Sizes[] = {{360, 640}, {540, 1170}, {1080, 2340}, {1280, 720}};
    constexpr double Absences[] = {1, 20, 300, 3600, 30'000, 400'000, -600};
    constexpr const char* Words[] = {"80613", "-1", "<size=400>", "英雄", "{[X]}"};
    if (Screen::Get().wantsTextInput && OnceIn(random, 2)) return driver.Type(Pick(random, Words));
    // The thresholds are cumulative, so changing one weight shifts its neighbour's. Of 100 rolls,
    // 66 tap a control, 9 a raw pixel, 6 drag, 4 visit, 2 pinch, 6 go back, 4 wait, 1 resizes and
    // the last 2 go away.
    const int roll = random.Range(0, 100);
    if (roll < 66) return TapAnyControl(driver, random);
    if (roll < 75) return driver.Tap(AnyPixel(driver, random), 0);
    if (roll < 81) {
        const Vec2 from = AnyPixel(driver, random), to = AnyPixel(driver, random);
        return driver.Drag(from, to, roll % 2 == 0);
    }
    if (roll < 85) return VisitAnyLocation(driver, random);
    if (roll < 87) return driver.Pinch(random.Range(-200.0f, 200.0f));
    if (roll < 93) return driver.Back();
    if (roll < 97) return driver.Wait(random.Range(0.1f, 6.0f));
    if (roll < 98) return driver.Resize(Pick(random, Sizes));
    driver.Away(Pick(random, Absences));
}

// Step overwrites the frame length, so the driver's own is put back before the next input. Inputs
// are numbered from 1 in the error, and a count of 0 does nothing.
void RunMonkey(Driver& driver, Random& random, int count) {
    const double usualFrameSeconds = driver.frameSeconds;
    for (int input = 1; input <= count; ++input) {
        try {
            Step(driver, random);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("After input {}: {}", input, error.what()));
        }
        driver.frameSeconds = usualFrameSeconds;
    }
}

}  // namespace tolvane::drive
