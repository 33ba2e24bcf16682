#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// An error that the game cannot go on from. Its only button quits; the back button does not close it.
class CriticalErrorPopup : public Component {
public:
    Handle<Text> textComponent;
    Handle<Text> versionText;
    Handle<Button> button;
    int ExitCode = 1;

    void Init(const std::string& text, int exitCode);
    void Quit();

protected:
    void OnCreate() override;
};

}  // namespace tolvane
