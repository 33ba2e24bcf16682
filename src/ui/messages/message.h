#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/time/tween.h"

namespace tolvane {

NAMED_ENUM(MessageType, Normal, Warning, Error);
NAMED_ENUM(MessageLocation, TopLeft, UpperMiddle);

/// One line of news that fades in, stays and fades out, and then destroys itself. When it is about something on the
/// map, its magnifier pans the camera there.
class Message : public Component {
public:
    Handle<Image> background;
    Handle<Text> messageText;
    Handle<Button> magnifyingGlass;
    Handle<Image> magnifyingGlassImage;
    float fadeInTime = 0.4f;
    float fadeOutTime = 0.7f;

    MessageLocation location = MessageLocation::TopLeft;
    Callback<MessageLocation> OnMessageFadeOut;

    void Init(const std::string& message, float secondsOnScreen);
    SceneObject* Context() const { return context_; }
    void SetContext(SceneObject* context);

    void ShowMessage();
    void OnMagnifierClicked();

protected:
    void OnCreate() override;

private:
    /// Fades all parts side by side; an opacity of 1 is each part's full strength.
    void AppendFade(float opacity, float seconds);
    void AppendEnding();
    void OnFadeOut() { OnMessageFadeOut(location); }

    float secondsOnScreen_ = 0;
    Handle<SceneObject> context_;
    Tween mainSequence_;
};

/// The hidden template of a message.
SceneObject& MessageLayout(MessageType type);

}  // namespace tolvane
