#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class TextHyperlink;

/// A question with OK and Close, answered once through a callback. It is spawned when needed and destroys itself. Its
/// texts are finished texts, not terms.
class ConfirmationPopup : public Component {
public:
    /// True for OK; false for Close and the back button.
    using Answer = std::function<void(bool)>;
    using Caption = std::optional<std::string>;

    Handle<Text> textComponent;
    Handle<Button> okButton;
    Handle<Text> okText;
    Handle<Button> closeButton;
    Handle<Text> closeText;

    /// OK cannot be tapped for the first `okLockedTime` seconds.
    static ConfirmationPopup* Spawn(const std::string& text, Answer callback, float okLockedTime = 0,
                                    bool hideCloseButton = false, const Caption& okTextOverride = {},
                                    const Caption& closeTextOverride = {});
    void Init(const std::string& text, Answer callback, float okLockedTime, bool hideCloseButton,
              const Caption& okTextOverride, const Caption& closeTextOverride);

    virtual void Confirm();
    void Close();

    /// Adds one to the main text when it has none.
    TextHyperlink& GetHyperlinksComponent();
    TextHyperlink& AddHyperlinksComponent();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Finish(bool confirmed);
    Routine LockOk(float seconds);

    Answer callback_;
};

}  // namespace tolvane
