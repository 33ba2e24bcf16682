/*
 * Builds the publisher's two windows and the support button. Both windows create their
 * PublisherPanel first and bind controls into its handles while the children are made; the panel's
 * own code then works through those handles.
 */
#include "services/publisher/customer_support_button.h"
#include "services/publisher/publisher_panel.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

/// In front of every canvas of the game.
constexpr int SortingOrder = 500;

}  // namespace

// The two kinds of ad differ only in the note about the reward. This layout binds progress, which
// PublisherPanel::Count writes to, so it is the one to use with CloseAfter.
SceneObject& AdPlaceholderLayout(bool rewarded) {
    const auto panel = ScreenCanvas("AdPlaceholder", SortingOrder).With<PublisherPanel>();
    // clang-format off
    return panel.Children({
        Stack().Fill().Background("ui/white", theme::Night).BlocksPointer(),
        Column({
            Picture("icons/ad", 140),
            Term(theme::Banner, "Publisher/Placeholder"),
            Term(theme::LightBody, "Publisher/NoAdNetwork"),
            Bar(theme::TimerBar).Bind(panel->progress).Size(480, 28),
            Term(theme::LightNote, rewarded ? "Publisher/WaitForReward" : ""),
        }).Gap(22).MaxWidth(600),
        IconButton("CloseAd", "icons/close").Bind(panel->closeButton).At(Anchor::TopRight).Margin(20),
    });
    // clang-format on
}

// progress stays unbound, so CloseAfter must not be called on this panel. closeButton is needed,
// since OnCreate attaches to it.
SceneObject& ContactDialogLayout(const std::string& title, const std::string& text) {
    const auto panel = ScreenCanvas("ContactDialog", SortingOrder).With<PublisherPanel>();
    // clang-format off
    return panel.Children({
        Backdrop(),
        Panel(Label(theme::Title, title), {
            Label(theme::Body, text),
            TextButton("OK", theme::GreenButton, "Buttons/OK").Bind(panel->closeButton),
        }),
    });
    // clang-format on
}

SceneObject& CustomerSupportButtonLayout() {
    const auto button = TextButton("CustomerSupport", theme::BlueButton, "Publisher/CustomerSupport");
    // The component sits on the same object as the button it refers to, so deactivating itself
    // hides the button.
    return button.With<CustomerSupportButton>().Set(&CustomerSupportButton::button, *button);
}

}  // namespace tolvane
