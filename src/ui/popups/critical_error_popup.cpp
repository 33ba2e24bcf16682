/*
 * Shows an error text with the build's version, and ends the game with the exit code given to Init
 * when the button is pressed.
 */
#include "ui/popups/critical_error_popup.h"

#include "build_settings.h"
#include "core/foundation/globals.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/scene/runtime.h"

namespace tolvane {

void CriticalErrorPopup::OnCreate() {
    button->OnClick.AddListener(this, &CriticalErrorPopup::Quit);
}

void CriticalErrorPopup::Init(const std::string& text, int exitCode) {
    ExitCode = exitCode;
    TextExtensions::SetLocText(*textComponent, text);
    TextExtensions::SetLocText(*versionText, std::string(build_settings::Version));
}

void CriticalErrorPopup::Quit() {
    // Set before quitting, since other popups read it in OnDisable to skip their clean-up.
    Globals::IsQuittingOrReloading = true;
    Runtime::Get().Quit(ExitCode);
}

}  // namespace tolvane
