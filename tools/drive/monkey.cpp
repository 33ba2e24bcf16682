#include "drive/monkey.h"

#include <set>
#include <stdexcept>

#include "drive/driver.h"
#include "engine/scene/runtime.h"
#include "heroes/hero/hero.h"
#include "missions/travel/traveling_heroes.h"
#include "world/town/castle.h"

namespace tolvane::drive {
namespace {

template <class List>
auto Pick(Random& random, const List& list) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

Vec2 AnyPixel(const Driver& driver, Random& random) {
    return driver.options.size * Vec2{random.Value(), random.Value()};
}

void TapAnyControl(Driver& driver, Random& random) {
    std::vector<ControlInfo> controls = SurveyControls();
    std::erase_if(controls, [](const ControlInfo& control) { return control.reach != Reach::Tappable; });
    // Often too soon for the last tap's animation to have ended.
    const double settle = Pick(random, std::array{0.0, 0.1, Driver::SettleSeconds});
    driver.Tap(controls.empty() ? AnyPixel(driver, random) : Pick(random, controls).tapPoint, settle);
}

void Act(Driver& driver, Random& random) {
    constexpr Vec2 Sizes[] = {{360, 640}, {540, 1170}, {1080, 2340}, {1280, 720}};
    constexpr double Absences[] = {1, 20, 300, 3600, 30'000, 400'000, -600};
    const int roll = random.Range(0, 100);
    if (roll < 62) return TapAnyControl(driver, random);
    if (roll < 72) return driver.Tap(AnyPixel(driver, random), 0);
    if (roll < 82) {
        const Vec2 from = AnyPixel(driver, random), to = AnyPixel(driver, random);
        return driver.Drag(from, to, roll % 2 == 0);
    }
    if (roll < 84) return driver.Pinch(random.Range(-200.0f, 200.0f));
    if (roll < 91) return driver.Back();
    if (roll < 97) return driver.Wait(random.Range(0.1f, 6.0f));
    if (roll < 98) return driver.Resize(Pick(random, Sizes));
    driver.Away(Pick(random, Absences));
}

void CheckInvariants() {
    const Castle* castle = Castle::Instance();
    if (!castle) return;
    for (const ResourceType type : EnumValues<ResourceType>()) {
        if (castle->Resources[type].Balance() < 0) throw std::runtime_error("Negative balance of " + EnumName(type));
    }
    std::set<HeroID> travelling;
    for (const TravelingHeroes* party : Runtime::Get().FindAll<TravelingHeroes>()) {
        if (party->GetObject().IsDestroyPending()) continue;
        for (const auto& hero : party->GetHeroes()) {
            if (!travelling.insert(hero->GetHeroID()).second) {
                throw std::runtime_error(EnumName(hero->GetHeroID()) + " is in two parties");
            }
        }
    }
}

}  // namespace

void RunMonkey(Driver& driver, Random& random, int count) {
    for (int done = 0; done < count; ++done) {
        Act(driver, random);
        if (!driver.IsRunning()) driver.Start();
        CheckInvariants();
    }
}

}  // namespace tolvane::drive
