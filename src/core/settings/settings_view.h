#pragma once

#include <string>

#include "core/foundation/static_reference.h"

namespace tolvane {

/// The settings window: sound, notifications and graphics, the privacy policy, gift codes, credits and the way out. It
/// belongs to the main scene, opens on the view stack, and writes the preferences to storage when it closes.
class SettingsView : public Component, public SceneSingleton<SettingsView> {
public:
    Handle<Toggle> sfxToggle;
    Handle<Toggle> musicToggle;
    Handle<Toggle> blacksmithNotificationsToggle;
    Handle<Toggle> graphicsToggle;
    Handle<Slider> sfxSlider;
    Handle<Slider> musicSlider;
    Template privacyPolicy;
    Handle<Button> privacyPolicyButton;
    Handle<Button> redeemButton;
    Handle<Button> creditsButton;
    Handle<Button> exitButton;
    Handle<Dropdown> rebirthDropDown;
    Handle<Text> versionNumber;

    void ResetAudioMixerToPreferences();
    /// Goes back to a lower new-game-plus level, which a player may do once.
    void DoRebirth(bool confirmed, int level);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void Init();
    void InitRebirth();
    void SetupListeners();

    void OnSFXSliderValueChanged(float level);
    void OnMusicSliderValueChanged(float level);
    void OnSFXToggleValueChanged(bool on);
    void OnMusicToggleValueChanged(bool on);
    void OnBlacksmithNotificationsToggleValueChange(bool on);
    void OnGraphicsToggleValueChanged(bool on);

    void ShowPrivacyPolicy();
    void ShowRedeemUI();
    void OpenCredits();
    void ConfirmExitGame();
    void Rebirth(int option);
};

/// The HUD's button that opens the settings window.
class SettingsButton : public Component {
public:
    Handle<Button> button;

protected:
    void OnCreate() override;
};

SceneObject& SettingsLayout();
SceneObject& SettingsButtonLayout();

}  // namespace tolvane
