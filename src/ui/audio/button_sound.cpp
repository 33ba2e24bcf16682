/*
 * While enabled, plays one shared click for each operated control that passes both filters.
 */
#include "ui/audio/button_sound.h"

#include "engine/canvas/controls.h"
#include "ui/audio/audio_manager.h"

namespace tolvane {

void ButtonSound::OnEnable() {
    // The component is the listener's key, by which OnDisable takes it off again.
    Control::OnAnyOperated().AddListener(this, [](Control& control) {
        if (dynamic_cast<Toggle*>(&control) || dynamic_cast<Slider*>(&control)) return;
        if (control.GetObject().Get<SilentButton>()) return;
        AudioManager::Instance()->PlayOneShot(ClipType::ButtonClick);
    });
}

void ButtonSound::OnDisable() {
    Control::OnAnyOperated().RemoveListeners(this);
}

}  // namespace tolvane
