/*
 * Builds the summary panel and its HUD button, and puts references to their parts into the
 * SummaryMenu it is given. SummaryPanelLayout fills the tab, container, scroll and handler fields,
 * while SummaryButtonLayout fills menuButton. SummaryMenu::OnCreate uses fields from both, so both
 * layouts must have run by then. After that the menu works through these handles and does not
 * search the scene.
 */
#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/kit.h"
#include "ui/summary/summary_menu.h"
#include "ui/summary/summary_menu_button.h"

namespace tolvane {

namespace {

// Makes one tab and hands back its button, image and caption, which SummaryMenu::OpenTab later
// recolours. It starts with the selected sprite, and OpenTab corrects that for the tabs that are
// not chosen.
Node SummaryTab(std::string name, std::string_view term, Handle<Button>& tabButton, Handle<Image>& image,
                Handle<Text>& text) {
    const Widget<Button> button = TabButton(std::move(name), term).Bind(tabButton);
    button->SetStyle(theme::Still);
    image = button.GetObject().Get<Image>();
    image->sprite = Sprite::Get(theme::SelectedTab.normal);
    text = button.GetObject().GetInChildren<Text>();
    return button;
}

Node Rows(Handle<RectTransform>& container) {
    return Column().BindRect(container).FillWidth().At(Anchor::TopLeft).Gap(8);
}

}  // namespace

// All three row containers sit in one scroll view. The resource rows are its initial content, and
// OpenTab points the scroll at another container when the tab changes.
SceneObject& SummaryPanelLayout(SummaryMenu& menu) {
    const Box root =
        Stack().Name("SummaryMenu").Hidden().At(Anchor::BottomLeft).FillWidth().Height(760).Margin({0, 0, 0, 130});
    root.InLandscape().Width(700).FillHeight().Margin({0, 84, 0, 0});

    const auto slide = root.With<TweenedHUDElement>();
    // In landscape the panel is 700 wide, so a shift of -760 moves it 60 further than its own
    // width.
    slide->disabledLocation = {-760, 0};
    slide->enabledDuration = 0.3f;
    // The handler drives this same tween, and SummaryMenuButton reads the notch orientation
    // through it.
    slide.Bind(root.With<UiElementTweenedHandler>().Bind(menu.handler)->HUDTween);

    // clang-format off
    return root.Children({
        MenuFrame(Term(theme::Title, "Interface/Summary"), {
            Row({
                SummaryTab("ResourcesTab", "Interface/Summary/Resources",
                           menu.resourcesTabButton, menu.resourcesTabImage, menu.resourcesTabText),
                SummaryTab("PartiesTab", "Interface/Summary/Heroes",
                           menu.heroesTabButton, menu.heroesTabImage, menu.heroesTabText),
                SummaryTab("BuildingsTab", "Interface/Summary/Buildings",
                           menu.buildingsTabButton, menu.buildingsTabImage, menu.buildingsTabText),
            }).Gap(6).FillWidth().Margin({12, 0, 12, -16}),
            Inset(VerticalScroll(Rows(menu.resourceSummaryContainer)).Bind(menu.summaryScroll).FillHeight().Children({
                Rows(menu.heroSummaryContainer),
                Rows(menu.buildingsSummaryContainer),
            })).FillHeight().Children({
                EmptyNote("icons/home", "Interface/Summary/NoParties").Bind(menu.emptyNote),
            }),
            CornerButton("CloseSummary").Bind(menu.closeButton),
        }).FillHeight(),
    });
    // clang-format on
}

// There are two menuButton handles here: the menu's one refers to the SummaryMenuButton component,
// the component's own one to the clickable Button.
SceneObject& SummaryButtonLayout(SummaryMenu& menu) {
    const Widget<Button> button = HudButton("Summary", "icons/summary", "Interface/Summary");
    const auto summary = button.With<SummaryMenuButton>().Bind(menu.menuButton);
    // These replace the component's defaults of 124 and 164, and keep the same step of 40 away
    // from the notch.
    summary->defaultPosition = {0, 0};
    summary->iPhoneXPosition = {40, 0};
    return button.Bind(summary->menuButton)
        .Children({
            Picture("icons/upgrade", 42).Bind(summary->upgradeImage).Floating(Anchor::TopLeft).Offset(-6, 6).Hidden(),
        });
}

}  // namespace tolvane
