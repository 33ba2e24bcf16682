#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// A text that counts the recruited heroes against the most that the tavern allows.
class HeroesCounter : public Component {
public:
    Handle<Text> counterText;
    std::string prefix;
    bool prefixIsTerm = false;

    void OnHeroCountChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace tolvane
