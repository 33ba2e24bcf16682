#pragma once

#include <string>

#include "ui/popups/dismissible_popup.h"

namespace tolvane {

enum class PrefabID : int;

/// A reward, shown with a picture, a text and particles while the HUD is out of sight. Whoever grants the reward spawns
/// it under the view stack.
class EffectPopup : public DismissiblePopup {
public:
    Handle<Image> imageComponent;

    void Init(const Sprite* sprite, const std::string& text, PrefabID particles);

protected:
    void OnShownChanged(bool shown) override;
};

}  // namespace tolvane
