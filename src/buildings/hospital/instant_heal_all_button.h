#pragma once

#include <string>
#include <string_view>

#include "core/foundation/optional.h"
#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Spends a potion to heal every hero who is not in a fight. It stands in the views that list heroes, shows the stock
/// of potions, and lights up while one would be of use.
class InstantHealAllButton : public Component {
public:
    Handle<Button> button;
    Handle<Image> potionImage;
    Handle<Text> useText;
    Handle<Text> countText;
    Handle<SceneObject> particles;

    void Purchase();
    void UpdateButton();
    /// The parameters of its caption. "AMOUNT" is the only one: the potions that one use takes.
    static Optional<std::string> GetParameterValue(std::string_view parameter);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ListenToHeroes();
};

/// For any layout: `Node(InstantHealAllButtonLayout())`.
SceneObject& InstantHealAllButtonLayout();

}  // namespace tolvane
