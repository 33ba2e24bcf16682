#include "drive/player/tutorial.h"

#include <ranges>

#include "drive/player/campaign.h"
#include "drive/player/hands.h"
#include "drive/player/realm.h"
#include "drive/screen_survey.h"
#include "missions/locations/mission_location.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/navigation/view_stack.h"

namespace tolvane::drive {
namespace {

/// How long a newcomer takes over each thing that the steward shows.
constexpr double ReadingSeconds = 5;

/// What the last of the arrows that are in sight points at; they are listed in the order in which they lead.
const SceneObject* PointedAtControl() {
    for (const SceneObject* arrow : TutorialManager::Instance()->CurrentHudArrows() | std::views::reverse) {
        if (!arrow || !arrow->IsActiveInScene()) continue;
        for (const ControlInfo& control : SurveyControlsUnder(*arrow->Parent())) {
            const bool onlyExplains = control.name.starts_with("Info:") || control.name.starts_with("Locate");
            if (control.reach == Reach::Tappable && !onlyExplains) return control.object;
        }
    }
    return nullptr;
}

bool FollowMapArrow(Hands& hands) {
    const auto& arrows = TutorialManager::Instance()->CurrentWorldArrows();
    if (arrows.empty()) return false;
    Location& location = *arrows.front()->GetInParents<Location>();
    if (auto* mission = dynamic_cast<MissionLocation*>(&location)) {
        const HeroList party = Fit(FirstTeam());
        if (!mission->MissionAvailable() || std::ssize(party) < mission->minHeroes) return false;
        SendParty(hands, *mission, party);
        return true;
    }
    if (LocationManager::Instance()->IsSelectedLocation(location)) return false;
    hands.Select(location);
    return true;
}

bool TakeNextStep(Hands& hands) {
    if (const SceneObject* control = PointedAtControl()) return hands.TryPressWithin(*control);
    if (hands.TryPress("Recruit")) return true;
    if (ViewStack::Instance()->ShowingView()) {
        hands.CloseViews();
        return true;
    }
    if (FollowMapArrow(hands)) return true;
    // A menu may be in the way of an arrow.
    hands.ShowMap();
    return false;
}

}  // namespace

bool FollowTutorial(Hands& hands) {
    if (!TakeNextStep(hands)) return false;
    hands.Wait(ReadingSeconds);
    return true;
}

}  // namespace tolvane::drive
