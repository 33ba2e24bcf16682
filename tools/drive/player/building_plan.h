#pragma once

namespace tolvane::drive {

class Hands;

/// Spends wood and stone on the next building, level or wagon: the one that is soonest paid for, with a preference for
/// what the heroes and the quests need. False while the player is saving up for it.
bool Build(Hands& hands);
/// Whether there is any that the player could pay for.
bool CanBuildAnything();

}  // namespace tolvane::drive
