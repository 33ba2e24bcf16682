#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/foundation/min_max.h"
#include "core/prelude.h"
#include "engine/scene/event.h"

namespace tolvane {

/// One choice on a page.
struct DialogueButtonData {
    std::string buttonTerm;
    /// Raised when it is chosen; there may be none.
    std::shared_ptr<Event<>> actions;
};

/// One page of a dialogue.
struct DialogueData {
    std::string dialogueTerm;
    const Sprite* speaker = nullptr;
    std::vector<DialogueButtonData> dialogueButtons;
    /// When set, the page is skipped outside these new-game-plus levels.
    bool useNewGamePlusValue = false;
    MinMaxInt newGamePlusLevel;
    bool allowBackButton = true;
    bool hideNextButton = false;
    bool hideCloseButton = false;
};

}  // namespace tolvane
