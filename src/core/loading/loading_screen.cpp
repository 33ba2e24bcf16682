/*
 * Show makes every listed picture and text opaque at once, and Hide fades them through a routine.
 * Both begin with StopTweens, so the latest call wins over a fade that is still under way.
 */
#include "core/loading/loading_screen.h"

#include "core/foundation/coroutine_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace tolvane {

void LoadingScreen::Show() {
    StopTweens();
    for (Image* image : backgrounds) image->color.a = 1;
    for (Text* text : texts) text->color.a = 1;
    SetBlocking(true);
    SetActive(true);
}

void LoadingScreen::Hide(Optional<float> fadeTime) {
    StopTweens();
    routine_ = CoroutineManager::StartCoroutine(FadeOut(fadeTime.GetValue(fadeOutTime)));
}

Routine LoadingScreen::FadeOut(float time) {
    // The routine runs on CoroutineManager and can outlast this cover, so the handle is checked
    // after the wait.
    const Handle<LoadingScreen> self = this;
    for (Image* image : backgrounds) backgroundTweens_.push_back(TweenFade(*image, 0, time));
    for (Text* text : texts) textTweens_.push_back(TweenFade(*text, 0, time));
    SetBlocking(false);
    // With the default fade of 0.35 seconds, the object is deactivated after 0.85.
    co_await Seconds(time + 0.5f);
    if (self) SetActive(false);
}

void LoadingScreen::StopTweens() {
    routine_.Stop();
    for (std::vector<Tween>* tweens : {&backgroundTweens_, &textTweens_}) {
        for (Tween& tween : *tweens) tween.Kill();
        tweens->clear();
    }
}

void LoadingScreen::SetBlocking(bool blocking) {
    if (RectTransform* rect = GetObject().GetRect()) rect->blocksPointer = blocking;
}

}  // namespace tolvane
