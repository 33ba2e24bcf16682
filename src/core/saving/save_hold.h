#pragma once

#include "core/saving/persistence.h"

namespace tolvane {

/// Refuses saves while it lives, so that none catches a change of several steps half done.
class SaveHold {
public:
    SaveHold() { Persistence::Instance()->SetSaveState(SaveState::Saving); }
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;
    ~SaveHold() { Persistence::Instance()->SetSaveState(before_); }

private:
    SaveState before_ = Persistence::Instance()->GetSaveState();
};

}  // namespace tolvane
