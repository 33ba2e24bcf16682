#pragma once

#include <functional>

#include "core/foundation/static_reference.h"

namespace tolvane {

class AlchemistLabSkill;
class Hero;
class MissionLocation;
enum class ChestType : int;

using AlchemistSkillResearchedEvent = Event<AlchemistLabSkill&>;
using ChestRouletteEvent = Event<ChestType>;
/// The predicate turns true once the outcome may be shown as counted, which for a battle is when its replay is over.
using MissionLocationDelayedEvent = Event<MissionLocation&, std::function<bool()>>;

/// Where deeds done anywhere in the game are announced to whoever counts them. It is one of the main scene's managers
/// and holds nothing but the events.
class EventsManager : public Component, public SceneSingleton<EventsManager> {
public:
    AlchemistSkillResearchedEvent OnAlchemistSkillResearched;
    MissionLocationDelayedEvent OnFightBeatenWithDelay;
    MissionLocationDelayedEvent OnChestOpened;
    ChestRouletteEvent OnChestRoulette;
    /// The hero and the level just stored.
    Event<Hero&, int> OnHeroLevelChanged;
};

}  // namespace tolvane
