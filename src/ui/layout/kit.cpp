/*
 * Builds the shared pieces of the interface by chaining calls on layout nodes, from labels and
 * buttons up to whole windows and menus. Larger pieces are made of smaller ones: Window lays a
 * Panel over a Backdrop, MenuBody adds a close button to MenuFrame, and Panel and MenuFrame both
 * start from TitledFrame. Bind calls connect the new widgets to fields of components, so those
 * components must be added first.
 */
#include "ui/layout/kit.h"

#include "core/helpers/text_extensions.h"
#include "ui/audio/button_sound.h"
#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/motion.h"
#include "ui/localization/localization.h"
#include "ui/navigation/close_button.h"
#include "ui/widgets/purchase_button.h"
#include "world/locations/location_manager.h"

namespace tolvane {

namespace {

/// How far a ribbon stands out above its panel.
constexpr float RibbonOverhang = 34;

/// Parchment in a wooden frame, with the ribbon across its top edge.
Box TitledFrame(Node title, std::initializer_list<Node> content) {
    // The ribbon floats, so it takes no place in the column and the top padding has to clear it.
    // Of its height of 80, 34 stand out above and 46 reach into the panel, which leaves 16 of the
    // 62 before the content.
    return Column(content)
        .Background("ui/panel")
        .Padding({30, 62, 30, 30})
        .Gap(14)
        .Children({
            Ribbon(title).MaxWidth(520).Floating(Anchor::Top).Offset(0, RibbonOverhang),
        });
}

}  // namespace

Widget<Text> Term(const TextStyle& style, std::string_view term) {
    const Widget<Text> label = Label(style);
    // An empty term is not looked up and leaves the label without text. Other terms are translated
    // once, when the label is built.
    if (!term.empty()) TextExtensions::SetLocText(*label, Localization::Translate(term));
    return label;
}

Box Ribbon(Node title) {
    return Row({title}).Background("ui/ribbon").Padding({56, 4, 56, 18}).MinWidth(340).Height(80).Gap(8);
}

Box Inset(Node content) {
    return Stack({content}).Background("ui/inset").Padding(12).FillWidth();
}

Node Divider() {
    return Stack().Background("ui/divider").FillWidth().Height(14);
}

Widget<Text> EmptyNote(std::string_view icon, std::string_view term) {
    // The icon floats, so the top margin of 150 reserves its room. Raised by 124 and 110 high, it
    // ends 14 above the text.
    return Term(theme::Body, term)
        .Margin({16, 150, 16, 30})
        .Children({
            Picture(icon, 110).Floating(Anchor::Top).Offset(0, 124),
        });
}

Widget<Button> TextButton(std::string name, const ButtonStyle& style, std::string_view term, std::string_view icon) {
    const Widget<Button> button = PushButton(std::move(name), style).MinWidth(200).MinHeight(84).Gap(10);
    if (!icon.empty()) button.Children({Picture(icon, 48)});
    return button.Children({Term(style.text, term)});
}

Widget<Button> IconButton(std::string name, std::string_view icon) {
    return PushButton(std::move(name), theme::RoundButton, {Picture(icon, 42).Offset(0, 1)}).Size(72);
}

// The caption floats 14 below the button's lower edge, and the bottom margin of 14 keeps that
// strip free. Change the two together.
Widget<Button> HudButton(std::string name, std::string_view icon, std::string_view term) {
    // clang-format off
    return PushButton(std::move(name), theme::RoundButton, {
        Picture(icon, 60).Offset(0, 3),
        Term(theme::HudCaption, term).Floating(Anchor::Bottom).Size(112, 30).Offset(0, -14),
    }).Size(96).Margin({0, 0, 0, 14});
    // clang-format on
}

Widget<Button> TabButton(std::string name, std::string_view term) {
    return PushButton(std::move(name), theme::Tab, {Term(theme::Tab.text, term)}).FillWidth().Height(72);
}

Widget<PurchaseButton> PriceButton(std::string name, const ButtonStyle& style, std::string_view term) {
    const Widget<Text> label = Label(theme::Price);
    const Widget<Button> button = PushButton(std::move(name), style, {label}).MinWidth(200).MinHeight(84);
    button.With<PurchaseButtonData>();
    const Widget<PurchaseButton> purchase = button.With<PurchaseButton>();
    // The component gets both the button and the label, which has no text of its own until then.
    // The term goes in as a term, not as translated text, hence the flag.
    button.Bind(purchase->button);
    label.Bind(purchase->textComponent);
    purchase->textsAreTranslationTerms = true;
    purchase->enabledText = term;
    return purchase;
}

Box ViewRoot(std::string name, PanelType type) {
    const Box root = Stack().Name(std::move(name)).Fill().Hidden();
    root.With<UiElementHandler>(type);
    return root;
}

Widget<Button> Backdrop() {
    const Box shade = Stack().Name("Backdrop").Fill().Background("ui/white", theme::Shade);
    // Still has a pressedScale of 1, so the shade does not shrink away from the screen's edges
    // when it is tapped.
    return shade.With<SilentButton>().With<Button>(theme::Still);
}

Box Panel(Node title, std::initializer_list<Node> content) {
    // The top margin is 34 + 10 = 44, so the ribbon keeps a distance of 10 although it stands out
    // above the frame.
    const Box panel = TitledFrame(title, content).FillWidth().MaxWidth(696).Margin({12, RibbonOverhang + 10, 12, 12});
    panel.With<PopIn>();
    panel.InLandscape().MaxWidth(1040);
    return panel;
}

// The panel blocks the pointer so that a tap on its parchment does not reach the Backdrop, which a
// view may listen to. The close button is given the address of the view, so pass the view's own
// object.
Box Window(SceneObject& view, Node title, std::initializer_list<Node> content) {
    // clang-format off
    return Stack({
        Backdrop(),
        Panel(title, content).BlocksPointer().Children({
            CornerButton("Close").With<CloseButton>().Set(&CloseButton::view, &view),
        }),
    }).Fill();
    // clang-format on
}

Widget<Button> CornerButton(std::string name) {
    return IconButton(std::move(name), "icons/close").Floating(Anchor::TopRight).Offset(6, 24);
}

Box MenuRoot(std::string name) {
    const Box root = Stack().Name(std::move(name)).FillWidth().At(Anchor::Bottom).Hidden();
    root.InLandscape().Width(620).At(Anchor::BottomRight);

    const auto slide = root.With<TweenedHUDElement>();
    slide->enabledDuration = 0.3f;
    slide->disabledLocation = {0, -900};
    // Being 620 wide in landscape, the menu has to move by more than that to leave the screen; 680
    // takes it 60 further. In portrait it drops by 900 instead.
    slide->landscapeDisabledLocation = {680, 0};
    slide.Bind(root.With<UiElementTweenedHandler>(PanelType::Panel)->HUDTween);
    return root;
}

Box MenuFrame(Node title, std::initializer_list<Node> content) {
    // High enough to hide the HUD's bottom buttons whole.
    return TitledFrame(title, content).FillWidth().MinHeight(268).Margin({6, RibbonOverhang, 6, 6}).BlocksPointer();
}

Box MenuBody(Node title, std::initializer_list<Node> content) {
    const Widget<Button> close = CornerButton("Close");
    // Closes by deselecting the location, where the close button of a Window acts on a view.
    close->OnClick.AddListener(&*close, [] { LocationManager::Instance()->DeselectLocation(); });
    return MenuFrame(title, content).Children({close});
}

Widget<VariableWidthLabel> MenuTitle() {
    const Widget<Text> text = Label(theme::Title);
    const Widget<VariableWidthLabel> title = text.With<VariableWidthLabel>();
    // One label serves two fields: its text goes to textComponent and its rectangle to
    // rootLayoutGroup.
    text.Bind(title->textComponent).BindRect(title->rootLayoutGroup);
    return title;
}

Box FullyUpgradedBadge() {
    // clang-format off
    return Row({
        Picture("icons/star", 40),
        Term(theme::LightHeading, "Interface/FullyUpgraded"),
    }).Background("ui/pill").Padding(24, 0).Height(56).Gap(8).Hidden();
    // clang-format on
}

}  // namespace tolvane
