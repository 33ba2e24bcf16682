#pragma once

namespace tolvane::drive {

class Hands;

/// Does the next thing that the tutorial asks for, as someone who has never seen the game: by tapping where an arrow
/// points, or doing what the open view is for. False when there is nothing to do but wait.
bool FollowTutorial(Hands& hands);

}  // namespace tolvane::drive
