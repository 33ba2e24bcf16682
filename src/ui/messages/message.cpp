/*
 * Runs the life of one message as a single tween sequence: fade in, wait, fade out, destroy,
 * report. Init and SetContext prepare it, and ShowMessage starts it. A tap on the magnifier
 * replaces whatever is left of the sequence with the ending alone.
 */
#include "ui/messages/message.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location.h"

namespace tolvane {

namespace {

constexpr float BackgroundOpacity = 0.65f;
constexpr float PanSeconds = 0.5f;

}  // namespace

void Message::OnCreate() {
    magnifyingGlass->OnClick.AddListener(this, &Message::OnMagnifierClicked);
}

void Message::Init(const std::string& message, float secondsOnScreen) {
    TextExtensions::SetLocText(*messageText, message);
    // All parts start transparent, so that the first fade begins from nothing.
    messageText->color.a = 0;
    background->color.a = 0;
    magnifyingGlassImage->color.a = 0;
    secondsOnScreen_ = secondsOnScreen;
}

void Message::SetContext(SceneObject* context) {
    context_ = context;
    magnifyingGlass->SetActive(context != nullptr);
}

void Message::ShowMessage() {
    SetActive(true);
    mainSequence_ = Sequence(*this);
    AppendFade(1, fadeInTime);
    mainSequence_.AppendInterval(secondsOnScreen_);
    AppendEnding();
}

void Message::OnMagnifierClicked() {
    // A message already on its way out must not start a second ending.
    if (GetObject().IsDestroyPending()) return;
    if (context_) {
        const Location* place = context_->GetInChildren<Location>();
        const Vec2 target = place ? place->GetMainSpriteBoundsCenter() : Vec2(context_->Position());
        PanAndZoom::Instance()->PanCameraTo(target, PanSeconds);
    }
    // Reached even when the context is empty: the camera then stays put, but the message still
    // closes early.
    mainSequence_.Kill();
    mainSequence_ = Sequence(*this);
    AppendEnding();
}

void Message::AppendFade(float opacity, float seconds) {
    // Opacity 1 takes the background to 0.65 and the text and magnifier to 1.
    mainSequence_.Append(TweenFade(*background, opacity * BackgroundOpacity, seconds))
        .Join(TweenFade(*messageText, opacity, seconds))
        .Join(TweenFade(*magnifyingGlassImage, opacity, seconds));
}

void Message::AppendEnding() {
    AppendFade(0, fadeOutTime);
    mainSequence_.OnComplete([this] {
        GetObject().Destroy();
        // Still uses this message after Destroy, so it relies on the object not being freed at
        // once. The callback hands back the location, which tells the listener where a place came
        // free.
        OnFadeOut();
    });
}

}  // namespace tolvane
