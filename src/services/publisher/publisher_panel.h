#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// A window of the desktop publisher, on a canvas of its own in front of the whole game. It destroys itself when its
/// button or the back button closes it, or when its time is up.
class PublisherPanel : public Component {
public:
    Handle<Button> closeButton;
    Handle<Slider> progress;

    /// The callback runs only when the panel was left open for the whole time.
    void CloseAfter(float seconds, std::function<void()> onTimeUp);
    void Close();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Count(float seconds, std::function<void()> onTimeUp);
};

SceneObject& AdPlaceholderLayout(bool rewarded);
SceneObject& ContactDialogLayout(const std::string& title, const std::string& text);

}  // namespace tolvane
