/*
 * Builds the object trees of the settings window, its privacy popup and the button that opens the
 * window. Small helpers make the repeated rows, and SettingsLayout puts them together. Each Bind
 * links a control to a handle of SettingsView, whose OnStart then uses those handles to fill in
 * values and attach listeners.
 */
#include "core/settings/settings_view.h"
#include "services/publisher/customer_support_button.h"
#include "ui/layout/kit.h"
#include "ui/navigation/close_button.h"

namespace tolvane {
namespace {

Node OptionLabel(std::string_view term) {
    return Term(theme::Body, term).Align(Anchor::Left).FillWidth();
}

Widget<Toggle> OnOff(std::string name) {
    return Switch(std::move(name), "ui/toggle_on", "ui/toggle_off");
}

/// An icon, what it stands for, and its controls.
Node Option(std::string_view icon, Node label, Node toggle) {
    return Row({Picture(icon, 56), label, toggle}).Gap(14).FillWidth().Height(80);
}

// The term has a fixed width of 100, so the sliders of the two channels start in line whatever the
// length of their words.
Node VolumeLabel(std::string_view term, Widget<Slider> slider) {
    return Row({Term(theme::Body, term).Align(Anchor::Left).Width(100), slider})
        .Gap(8)
        .Margin({0, 0, 10, 0})
        .FillWidth();
}

Node Pair(Widget<Button> first, Widget<Button> second) {
    return Row({first.FillWidth(), second.FillWidth()}).Gap(12).FillWidth();
}

SceneObject& PrivacyPolicyLayout() {
    // Named first because the close button inside it needs its object: CloseType::Destroy is aimed
    // at the whole popup, backdrop included, and not just at the panel.
    const Box popup = Stack().Name("PrivacyPolicyPopup").Fill();
    // clang-format off
    return popup.Children({
        Backdrop(),
        Panel(Term(theme::Title, "Settings/PrivacyPolicy"), {
            Inset(VerticalScroll(Column({
                Term(theme::Body, "Settings/PrivacyText").Align(Anchor::TopLeft).FillWidth(),
            }).Padding(14, 12).FillWidth())),
            TextButton("ClosePrivacyPolicy", theme::WoodButton, "Buttons/Close")
                .With<CloseButton>()
                .Set(&CloseButton::closeType, CloseButton::CloseType::Destroy)
                .Set(&CloseButton::view, popup.GetObject()),
        }),
    });
    // clang-format on
}

}  // namespace

// SettingsView follows its handles without checking them for null, so a control removed here has
// to go from OnStart, Init and SetupListeners too. The rebirth list starts hidden, and InitRebirth
// decides whether it is shown.
SceneObject& SettingsLayout() {
    const auto view = ViewRoot("SettingsView", PanelType::Popup).With<SettingsView>();
    // The function itself is stored, not its result, so the popup is built when ShowPrivacyPolicy
    // spawns it.
    view->privacyPolicy = PrivacyPolicyLayout;
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "Settings/Title"), {
            Inset(Column({
                Option("icons/sound",
                       VolumeLabel("Settings/Effects", Bar(theme::VolumeSlider).Name("SFXVolume").Bind(view->sfxSlider)),
                       OnOff("SFX").Bind(view->sfxToggle)),
                Option("icons/music",
                       VolumeLabel("Settings/Music", Bar(theme::VolumeSlider).Name("MusicVolume").Bind(view->musicSlider)),
                       OnOff("Music").Bind(view->musicToggle)),
                Option("icons/bell", OptionLabel("Settings/BlacksmithNotifications"),
                       OnOff("BlacksmithNotifications").Bind(view->blacksmithNotificationsToggle)),
                Option("icons/graphics", OptionLabel("Settings/Graphics"), OnOff("Graphics").Bind(view->graphicsToggle)),
            }).Padding(8, 0).FillWidth()),
            Adaptive({
                Pair(TextButton("Redeem", theme::GoldButton, "Settings/Redeem").Bind(view->redeemButton),
                     TextButton("Credits", theme::BlueButton, "Settings/Credits").Bind(view->creditsButton)),
                Pair(TextButton("PrivacyPolicy", theme::BlueButton, "Settings/PrivacyPolicy").Bind(view->privacyPolicyButton),
                     TextButton("Exit", theme::RedButton, "Settings/Exit").Bind(view->exitButton)),
            }).Gap(12).FillWidth(),
            Row({
                Node(CustomerSupportButtonLayout()),
                Choice("Rebirth", theme::ChoiceList).Bind(view->rebirthDropDown).Hidden(),
                Term(theme::Note, "Settings/Version"),
                Label(theme::Note).Bind(view->versionNumber),
            }).Gap(10),
        }),
    });
    // clang-format on
}

SceneObject& SettingsButtonLayout() {
    const auto button = IconButton("Settings", "icons/settings");
    // The component needs its own handle to the button, since OnCreate attaches the click listener
    // through it.
    return button.With<SettingsButton>().Set(&SettingsButton::button, *button);
}

}  // namespace tolvane
