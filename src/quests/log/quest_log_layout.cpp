/*
 * Builds the quest log window, its rows, the tracked quest widget and the log button. Each layout
 * function attaches the component, binds the nodes to its handles and returns the root object;
 * texts, icons and visibility are then driven by the components. The two helpers build the
 * window's halves, the list and the details, and bind straight into the QuestLogView they are
 * given.
 */
#include "engine/render/sprite.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_entry.h"
#include "quests/log/quest_log_view.h"
#include "ui/audio/button_sound.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

// The note for an empty log lies in the same stack as the scroll area, so it takes no room from
// the rows. The pane is 400 high, but in landscape it is 450 wide and fills the height instead.
Box QuestList(QuestLogView& view) {
    // clang-format off
    return Stack({
        VerticalScroll(Column().Gap(6).Padding(4, 8).FillWidth().Bind(view.logEntryContainer))
            .Bind(view.logEntryScroll).FillHeight(),
        EmptyNote("icons/quests", "Quests/NoActiveQuests").Bind(view.noActiveQuestsText),
    }).Padding(10).Background("ui/inset").FillWidth().Height(400).InLandscape().Width(450).FillHeight();
    // clang-format on
}

// Only the heading, location and story scroll. The rewards and the claim button stand below the
// scroll area, so a long story does not push them out of place. The reward grid keeps a height of
// 100 even when it is empty.
Box QuestDetails(QuestLogView& view) {
    // clang-format off
    return Column({
        VerticalScroll(Column({
            Row({
                Picture("portraits/speakers/steward", 96).Margin(4).Children({
                    Picture("ui/portrait_frame").Fill().Margin(-4),
                }),
                Column({
                    Label(theme::Heading).Bind(view.questDescriptionText).FillWidth().Align(Anchor::TopLeft),
                    Label(theme::Note).Bind(view.questLocationText).FillWidth().Align(Anchor::TopLeft),
                }).Gap(4).FillWidth(),
            }).Gap(14).FillWidth(),
            Label(theme::Story).Bind(view.questStoryText).FillWidth().Align(Anchor::TopLeft),
        }).Gap(8).Padding(8, 0).FillWidth()).Bind(view.questStoryScroll).FillHeight(),
        Divider(),
        Term(theme::Note, "Quests/Rewards").Bind(view.questRewardText),
        Grid().Gap(4).FillWidth().MinHeight(100).Bind(view.questRewardContainer),
        TextButton("ClaimQuest", theme::GreenButton, "Quests/Claim").Bind(view.claimButton),
    }).Gap(6).FillWidth().Height(560).InLandscape().FillHeight();
    // clang-format on
}

}  // namespace

SceneObject& QuestLogLayout() {
    const auto view = ViewRoot("QuestLog", PanelType::Panel).With<QuestLogView>();
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "Quests/Title"), {
            Adaptive({QuestList(*view), QuestDetails(*view)}).Gap(16).FillWidth().InLandscape().Height(540),
        }),
    });
    // clang-format on
}

SceneObject& QuestLogEntryLayout() {
    const auto button = PushButton("Quest", theme::BareRow);
    const auto entry = button.With<QuestLogEntry>();
    entry->entryButton = *button;
    // UpdateSprite switches the background picture between these two and tints it, so both must be
    // set before a row is first drawn.
    entry->openTab = Sprite::Get("ui/row");
    entry->completedTab = Sprite::Get("ui/row_selected");
    // clang-format off
    return entry.FillWidth().MinHeight(84).Gap(10).Hidden().Children({
        Picture("ui/row").Bind(entry->buttonImage).Floating().Fill(),
        Stack({
            Picture("icons/check", 48).Bind(entry->completedIcon),
            Picture("icons/star", 44).Bind(entry->trackedIcon),
        }).Size(48),
        Label(theme::Story).Bind(entry->questDescriptionText).FillWidth().Align(Anchor::Left).Margin({0, 0, 24, 0}),
    });
    // clang-format on
}

SceneObject& QuestHudLayout() {
    const auto button = PushButton("TrackedQuest", theme::Plaque);
    // The button is silent because QuestHUD plays the click itself, and only when a tap leads
    // somewhere. The widget starts hidden until TrackQuest shows it.
    const auto widget = button.With<SilentButton>().With<QuestHUD>();
    widget->button = *button;
    // clang-format off
    return widget.MinWidth(200).MaxWidth(440).MinHeight(72).Gap(10).Hidden().Children({
        Picture("icons/check", 48).Bind(widget->questCompleteImage),
        Picture("icons/search", 44).Bind(widget->magnifyingGlass),
        Label(theme::LightNote).Bind(widget->questDescription).Align(Anchor::Left),
    });
    // clang-format on
}

SceneObject& QuestLogButtonLayout() {
    const auto button = HudButton("Quests", "icons/quests", "Quests/Title");
    // Set fills the handle within the chain; QuestLogButton needs it in OnCreate, where it adds
    // its listener and then hides itself.
    return button.With<QuestLogButton>().Set(&QuestLogButton::button, *button);
}

}  // namespace tolvane
