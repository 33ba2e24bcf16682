/*
 * Keeps one cover current: a new one destroys the one before it, takes its place and then loads
 * the main scene.
 */
#include "core/loading/loading_screen_scene.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/runtime.h"
#include "engine/time/tween.h"

namespace tolvane {

void LoadingScreenScene::OnStart() {
    if (instance_ && instance_ != this) instance_->GetObject().Destroy();
    instance_ = this;
    LoadTolvane();
}

void LoadingScreenScene::LoadTolvane() {
    Runtime::Get().LoadScene(MainSceneName);
}

void LoadingScreenScene::FadeOut() {
    canvasGroup->takesPointer = false;
    TweenFade(*canvasGroup, 0, 0.35f);
    // Leaves 0.15 seconds after the fade before the object goes.
    GetObject().DestroyAfter(0.5f);
}

}  // namespace tolvane
