/*
 * Lays out the two kinds of summary rows: a portrait, with the name and figures beside it, all
 * inside one button. Each layout starts with EntryRow, which creates the component, and then binds
 * the component's handles to the widgets as they are made. The component writes through those
 * handles without checking them, so each one it uses has to be bound here.
 */
#include "ui/layout/kit.h"
#include "world/summary/summary_entry.h"

namespace tolvane {

namespace {

/// The location's picture, with its level at the foot and the sign that an upgrade is affordable.
Node Portrait(LocationSummaryEntry& entry, Widget<Image> shield) {
    // clang-format off
    return Stack({
        Picture("", 96).Bind(entry.picture),
        shield.Floating(Anchor::BottomLeft).Offset(-8, -4).Children({
            Label(theme::SmallNumber).Bind(entry.levelText).Offset(0, 2),
        }),
        Picture("icons/upgrade", 44).Floating(Anchor::TopRight).Offset(8, 4).Bind(entry.upgradeIcon),
    });
    // clang-format on
}

/// Amounts come in light colours, which need a dark ground.
Box Figures(std::initializer_list<Node> lines) {
    // Returns the box itself, so a caller can bind the ground and hide it together with its lines.
    return Column(lines).Background("ui/inset_dark").Padding(14, 6).FillWidth().Align(Anchor::Left);
}

// Puts the component on the button's own object and hands it that button, whose clicks
// LocationSummaryEntry::OnCreate listens to.
template <class Entry>
Widget<Entry> EntryRow() {
    const auto button = PushButton("SummaryEntry", theme::ListRow).FillWidth().Gap(16);
    return button.template With<Entry>().Set(&Entry::button, *button);
}

}  // namespace

// The plate is bound as well as the text, because a building without a price hides both.
SceneObject& BuildingSummaryEntryLayout() {
    const auto entry = EntryRow<BuildingSummaryEntry>();
    // clang-format off
    return entry.Children({
        Portrait(*entry, Picture("ui/level_shield", 46)),
        Column({
            Label(theme::Heading).Bind(entry->nameText),
            Figures({Label(theme::RowNumber).Bind(entry->costText)}).Bind(entry->costPlate),
        }).Gap(4).FillWidth().Align(Anchor::Left),
    });
    // clang-format on
}

// The shield is bound because Init gives it the location's own sprite. Without a price only
// subText is hidden, as the yields share its dark ground.
SceneObject& ResourceSummaryEntryLayout() {
    const auto entry = EntryRow<ResourceSummaryEntry>();
    // clang-format off
    return entry.Children({
        Portrait(*entry, Picture("ui/level_shield", 46).Bind(entry->levelShield)),
        Column({
            Row({
                Label(theme::OneLine(theme::Body)).Bind(entry->nameText).FillWidth().Align(Anchor::Left),
                Label(theme::RowNumber).Bind(entry->wagonCount),
                Picture("icons/wagon_empty", 36),
            }).Gap(4).FillWidth(),
            Figures({
                Row({
                    Label(theme::RowNumber).Bind(entry->mainText),
                    Spacer(),
                    Label(theme::SmallNumber).Bind(entry->resourcesPerMinuteText),
                }).FillWidth(),
                Label(theme::SmallNumber).Bind(entry->subText),
            }),
        }).Gap(2).FillWidth().Align(Anchor::Left),
    });
    // clang-format on
}

}  // namespace tolvane
