/*
 * Connects the settings window's controls to the preferences, the audio, the notifications and the
 * game itself. OnStart fills the controls from what is stored and then attaches the listeners for
 * switches and sliders, each of which passes its change on at once; SaveSettings runs when the
 * view is disabled. Rebirth takes two steps, a confirmation popup and then DoRebirth.
 */
#include "core/settings/settings_view.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "core/foundation/globals.h"
#include "core/helpers/math_helpers.h"
#include "core/helpers/text_extensions.h"
#include "core/saving/player_data.h"
#include "core/settings/redeem.h"
#include "core/settings/settings_manager.h"
#include "core/startup/game_initializer.h"
#include "core/startup/game_settings.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/controls.h"
#include "engine/scene/services.h"
#include "services/notifications/notifications_manager.h"
#include "services/publisher/pellimo_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "ui/popups/info_popup.h"
#include "ui/popups/input_field_confirmation_popup.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// A slider's lowest level, which is -80 decibels.
constexpr float QuietestLevel = 0.0001f;
constexpr int RedeemCodeLength = 20;
constexpr float RebirthLockedSeconds = 2;

// Puts a stored channel into its two controls. The preference holds decibels and the slider a
// fraction, so 0 decibels shows as 1, the top, and -80 as 0.0001, the bottom.
void InitChannel(Toggle& toggle, Slider& slider, std::string_view enabledKey, std::string_view volumeKey) {
    const bool enabled = SettingsManager::GetSetting(enabledKey, true);
    // The mixer holds silence for a channel that is off, which is not the volume that it will come back at.
    const float unstored = enabled ? Service<AudioMixer>().GetFloat(volumeKey).value_or(0) : 0;
    toggle.SetOn(enabled);
    slider.minValue = QuietestLevel;
    slider.maxValue = 1;
    // A stored volume wins, even for a channel that is off; the fallback counts only where none
    // has been stored.
    slider.SetValue(MathHelper::DecibelToPercent(SettingsManager::GetSetting(volumeKey, unstored)));
}

}  // namespace

void SettingsView::ResetAudioMixerToPreferences() {
    SettingsManager::SetAudioToPreferences();
}

void SettingsView::OnStart() {
    privacyPolicyButton->OnClick.AddListener(this, &SettingsView::ShowPrivacyPolicy);
    redeemButton->OnClick.AddListener(this, &SettingsView::ShowRedeemUI);
    exitButton->OnClick.AddListener(this, &SettingsView::ConfirmExitGame);
    // Init has to come before SetupListeners: with the handlers attached, filling in a switch or
    // slider could play clicks and store the values just read as if the player had changed them.
    Init();
    SetupListeners();
    TextExtensions::SetLocText(*versionNumber, std::string(build_settings::Version));
}

void SettingsView::OnDisable() {
    SettingsManager::SaveSettings();
}

void SettingsView::Init() {
    InitChannel(*sfxToggle, *sfxSlider, SettingKey::SFXEnabled, SettingKey::SFXVolume);
    InitChannel(*musicToggle, *musicSlider, SettingKey::MusicEnabled, SettingKey::MusicVolume);
    blacksmithNotificationsToggle->SetOn(
        NotificationsManager::GetNotificationChannelPreference(NotificationChannel::Blacksmith));
    graphicsToggle->SetOn(SettingsManager::GetSetting(SettingKey::GoodGraphics, true));
    creditsButton->OnClick.AddListener(this, &SettingsView::OpenCredits);
    InitRebirth();
}

void SettingsView::InitRebirth() {
    const int level = Castle::Instance()->NewGamePlusLevel;
    // All three must hold for a player: the game setting, a level above 0 and the one use not yet
    // spent. A development build shows the list regardless.
    const bool offered =
        GameSettings::get().rebirthSettingEnabled && level > 0 && !PlayerData::Instance()->RebirthSettingUsed;
    rebirthDropDown->SetActive(offered || Globals::IsDevelopmentBuild);

    std::vector<std::string> options;
    Loop::For(0, level, [&options](int option) { options.push_back(fmt::format("Rebirth {}", option)); });
    rebirthDropDown->SetOptions(std::move(options));
    rebirthDropDown->OnValueChanged.AddListener(this, &SettingsView::Rebirth);
}

void SettingsView::SetupListeners() {
    sfxSlider->OnValueChanged.AddListener(this, &SettingsView::OnSFXSliderValueChanged);
    musicSlider->OnValueChanged.AddListener(this, &SettingsView::OnMusicSliderValueChanged);
    sfxToggle->OnValueChanged.AddListener(this, &SettingsView::OnSFXToggleValueChanged);
    musicToggle->OnValueChanged.AddListener(this, &SettingsView::OnMusicToggleValueChanged);
    blacksmithNotificationsToggle->OnValueChanged.AddListener(
        this, &SettingsView::OnBlacksmithNotificationsToggleValueChange);
    graphicsToggle->OnValueChanged.AddListener(this, &SettingsView::OnGraphicsToggleValueChanged);
}

void SettingsView::OnSFXSliderValueChanged(float level) {
    AudioManager::Instance()->SetSFXVolume(level, true);
    // A drag can report many levels in a row, so the click is not started again while it still
    // sounds.
    AudioManager::Instance()->PlayIfNotPlaying(ClipType::ButtonClick);
}

void SettingsView::OnMusicSliderValueChanged(float level) {
    AudioManager::Instance()->SetMusicVolume(level, true);
    AudioManager::Instance()->PlayIfNotPlaying(ClipType::ButtonClick);
}

void SettingsView::OnSFXToggleValueChanged(bool on) {
    AudioManager::Instance()->SetSFXEnabled(on);
    AudioManager::Instance()->PlayOneShot(ClipType::ButtonClick);
}

void SettingsView::OnMusicToggleValueChanged(bool on) {
    AudioManager::Instance()->SetMusicEnabled(on);
    AudioManager::Instance()->PlayOneShot(ClipType::ButtonClick);
}

void SettingsView::OnBlacksmithNotificationsToggleValueChange(bool on) {
    NotificationsManager::SetNotificationChannelPreference(NotificationChannel::Blacksmith, on);
}

void SettingsView::OnGraphicsToggleValueChanged(bool on) {
    // Stored first, because SetGraphicsToPreferences takes no argument and reads this key back.
    SettingsManager::SetSetting(SettingKey::GoodGraphics, on);
    SettingsManager::SetGraphicsToPreferences();
}

void SettingsView::ShowPrivacyPolicy() {
    Spawn(privacyPolicy, &HUD::Instance()->GetObject());
}

void SettingsView::ShowRedeemUI() {
    InputFieldConfirmationPopup::Spawn("输入代码", "", InputContentType::Standard, CharacterValidation::None,
                                       InputCharacterValidation::None, RedeemCodeLength, TryRedeem);
}

void SettingsView::OpenCredits() {
    // The credits read the same in every language.
    InfoPopup::Spawn(Localization::Translate("Settings/CreditsText", Language::SimplifiedChinese, false, {}, false));
}

void SettingsView::ConfirmExitGame() {
    PellimoManager::ExitGame();
}

void SettingsView::Rebirth(int option) {
    // Entry 0 is the resting choice, which DoRebirth goes back to when no restart happens.
    if (option == 0) return;
    const int level = option - 1;
    // The level is captured by value, since this function's own variables are gone by the time the
    // player answers.
    ConfirmationPopup::Spawn(fmt::format("Reset game to rebirth {}? Can only by done once.", level),
                             Callback<bool>(this, [this, level](bool confirmed) { DoRebirth(confirmed, level); }),
                             RebirthLockedSeconds);
}

void SettingsView::DoRebirth(bool confirmed, int level) {
    if (confirmed) {
        bool& used = PlayerData::Instance()->RebirthSettingUsed;
        // The one use is marked as spent before the restart, so the mark is already there while
        // RestartAtLevel runs. If that fails, the earlier value returns and not a plain false,
        // since a development build can come here with the use already spent.
        const bool usedBefore = std::exchange(used, true);
        if (GameInitializer::Instance()->RestartAtLevel(level)) return;
        used = usedBefore;
    }
    // Reached on a refusal or a failed restart. The list changes without notice, so Rebirth is not
    // called for it.
    rebirthDropDown->SetValueWithoutNotify(0);
}

void SettingsButton::OnCreate() {
    // The view is looked up at each click and not when the button is created, so the window may
    // come into being after the button.
    button->OnClick.AddListener(this, [] { ViewStack::Instance()->OpenMenu(SettingsView::Instance()->GetObject()); });
}

}  // namespace tolvane
