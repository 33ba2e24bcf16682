#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/kit.h"
#include "ui/summary/summary_menu.h"
#include "ui/summary/summary_menu_button.h"

namespace tolvane {

namespace {

Node SummaryTab(SummaryMenu::Tab& tab, std::string name, std::string_view term) {
    const Widget<Button> button = TabButton(std::move(name), term).Bind(tab.button);
    button->SetStyle(theme::Still);
    tab.image = button.GetObject().Get<Image>();
    tab.image->sprite = Sprite::Get(theme::SelectedTab.normal);
    tab.text = button.GetObject().GetInChildren<Text>();
    return button;
}

Node Rows(SummaryMenu::Tab& tab) {
    return Column().BindRect(tab.container).FillWidth().At(Anchor::TopLeft).Gap(8);
}

}  // namespace

SceneObject& SummaryPanelLayout(SummaryMenu& menu) {
    const Box root =
        Stack().Name("SummaryMenu").Hidden().At(Anchor::BottomLeft).FillWidth().Height(760).Margin({0, 0, 0, 130});
    root.InLandscape().Width(700).FillHeight().Margin({0, 84, 0, 0});

    const auto slide = root.With<TweenedHUDElement>();
    slide->disabledLocation = {-760, 0};
    slide->enabledDuration = 0.3f;
    slide.Bind(root.With<UiElementTweenedHandler>().Bind(menu.handler)->HUDTween);

    // clang-format off
    return root.Children({
        MenuFrame(Term(theme::Title, "Interface/Summary"), {
            Row({
                SummaryTab(menu.resourcesTab, "ResourcesTab", "Interface/Summary/Resources"),
                SummaryTab(menu.heroesTab, "PartiesTab", "Interface/Summary/Heroes"),
                SummaryTab(menu.buildingsTab, "BuildingsTab", "Interface/Summary/Buildings"),
            }).Gap(6).FillWidth().Margin({12, 0, 12, -16}),
            Inset(VerticalScroll(Rows(menu.resourcesTab)).Bind(menu.summaryScroll).FillHeight().Children({
                Rows(menu.heroesTab),
                Rows(menu.buildingsTab),
            })).FillHeight().Children({
                EmptyNote("icons/home", "Interface/Summary/NoParties").Bind(menu.emptyNote),
            }),
            CornerButton("CloseSummary").Bind(menu.closeButton),
        }).FillHeight(),
    });
    // clang-format on
}

SceneObject& SummaryButtonLayout(SummaryMenu& menu) {
    const Widget<Button> button = HudButton("Summary", "icons/summary", "Interface/Summary");
    const auto summary = button.With<SummaryMenuButton>().Bind(menu.menuButton);
    summary->defaultPosition = {0, 0};
    summary->iPhoneXPosition = {40, 0};
    return button.Bind(summary->menuButton)
        .Children({
            Picture("icons/upgrade", 42).Bind(summary->upgradeImage).Floating(Anchor::TopLeft).Offset(-6, 6).Hidden(),
        });
}

}  // namespace tolvane
