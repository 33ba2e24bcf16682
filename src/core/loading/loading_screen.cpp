#include "core/loading/loading_screen.h"

#include "core/foundation/coroutine_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace tolvane {

void LoadingScreen::Show() {
    StopTweens();
    for (Renderer* part : Parts()) part->color.a = 1;
    SetBlocking(true);
    SetActive(true);
}

void LoadingScreen::Hide(Optional<float> fadeTime) {
    StopTweens();
    routine_ = CoroutineManager::StartCoroutine(FadeOut(fadeTime.GetValue(fadeOutTime)));
}

Routine LoadingScreen::FadeOut(float time) {
    const Handle<LoadingScreen> self = this;
    for (Renderer* part : Parts()) fades_.push_back(TweenFade(*part, 0, time));
    SetBlocking(false);
    co_await Seconds(time + 0.5f);
    if (self) SetActive(false);
}

void LoadingScreen::StopTweens() {
    routine_.Stop();
    for (Tween& fade : fades_) fade.Kill();
    fades_.clear();
}

void LoadingScreen::SetBlocking(bool blocking) {
    if (RectTransform* rect = GetObject().GetRect()) rect->blocksPointer = blocking;
}

std::vector<Renderer*> LoadingScreen::Parts() const {
    std::vector<Renderer*> parts(backgrounds.begin(), backgrounds.end());
    parts.insert(parts.end(), texts.begin(), texts.end());
    return parts;
}

}  // namespace tolvane
