/*
 * Builds the widgets for battle reports: the list on the HUD, a row of it, the portrait of a
 * casualty and the full report. Each controller component is attached before its children are
 * made, because Bind stores the children's handles in that component's fields. Texts, icons and
 * grids that depend on a battle are left for the controllers to fill.
 */
#include "missions/reports/battle_report_list.h"
#include "missions/reports/battle_report_list_entry.h"
#include "missions/reports/battle_report_view.h"
#include "ui/hud/hud.h"
#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

constexpr float CasualtySize = 72;

// Binds the heading and the grid to the caller's handles, so one shape serves both rewards and
// casualties. The column is returned so that the caller can bind the section as a whole and hang
// more on it, as the rewards do with their note.
Box Section(Handle<Text>& label, Handle<SceneObject>& container) {
    // clang-format off
    return Column({
        Label(theme::Heading).Bind(label),
        Inset(Grid().Gap(6).FillWidth().Bind(container)),
    }).Gap(4).FillWidth();
    // clang-format on
}

}  // namespace

SceneObject& BattleReportListLayout(HUD& hud) {
    // Above the home button; in landscape, beside it.
    const Box list = Column().Name("BattleReportList").Gap(4).At(Anchor::BottomRight).Margin({0, 0, 14, 226});
    // Margins run left, top, right, bottom. Upright, the list keeps 14 from the right and 226 from
    // the bottom; in landscape 120 and 140.
    list.InLandscape().Margin({0, 0, 120, 140});
    // Sits on the column itself, since the list spawns its rows as children of its own object and
    // relies on the column to stack them.
    list.With<BattleReportList>();
    // Entered among the HUD's elements, so that whatever the HUD does with those includes the
    // list.
    hud.HUDElements.emplace_back(*list.With<TweenedHUDElement>().Set(&TweenedHUDElement::disabledLocation, {520, 0}));
    return list;
}

SceneObject& BattleReportListEntryTemplate() {
    // Two separate buttons side by side, so that locating the mission does not also open the
    // report. Chest and skull are both built in; choosing between them is left to the entry.
    const auto row = Row().Name("BattleReportRow").Gap(2).With<BattleReportListEntry>();
    // clang-format off
    return row.Children({
        PushButton("Report", theme::ListRow, {
            Picture("icons/chest", 52).Bind(row->chest),
            Picture("icons/skull", 52).Bind(row->skull),
            Label(theme::Body).FillWidth().Bind(row->missionNameText),
        }).Gap(6).Size(280, 72).Padding(12, 4).Bind(row->openBattleReportButton),
        IconButton("LocateReport", "icons/search").Bind(row->magnifyingGlass),
    });
    // clang-format on
}

SceneObject& CasualtyPortraitTemplate() {
    // clang-format off
    return Picture("", CasualtySize).Name("Casualty").Children({
        Picture("ui/portrait_frame").Fill(),
        Picture("icons/skull", 30).At(Anchor::BottomRight),
    });
    // clang-format on
}

SceneObject& BattleReportLayout() {
    const auto view = ViewRoot("BattleReportView", PanelType::Panel).With<BattleReportView>();
    // clang-format off
    return view.Children({
        Backdrop().Bind(view->backgroundButton).Children({
            Panel(Label(theme::Title).Bind(view->resultLabel), {
                Row({
                    Picture("", 64).Bind(view->resultIcon),
                    Label(theme::Heading).FillWidth().Bind(view->missionNameText),
                    IconButton("LocateMission", "icons/search").Bind(view->magnifyingGlass),
                }).Gap(8).FillWidth(),
                VerticalScroll(Adaptive({
                    Column({
                        Section(view->rewardsLabel, view->rewardsContainer).Bind(view->rewardsSection).Children({
                            Term(theme::Warning, "BattleReportView/NotWon").Bind(view->notWonNote),
                        }),
                        Section(view->casualtiesLabel, view->casualtiesContainer).Bind(view->casualtiesSection),
                    }).Gap(12).FillWidth().InLandscape().Width(360),
                    Grid().Gap(8).FillWidth().Bind(view->heroesContainer),
                }).Gap(16).FillWidth().Align(Anchor::Top)).Bind(view->scroll),
                TextButton("Continue", theme::GreenButton, "BattleReportView/Continue").Bind(view->continueButton),
            }),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
