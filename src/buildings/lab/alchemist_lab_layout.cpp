/*
 * Builds the lab window from a list of research nodes: the tree in a scroll view, and next to it
 * the details of the selected skill with the research button, the progress bar and the gold
 * balance. Each node's object holds both the skill and its UI component, which is how
 * AlchemistLabSkill::UI gets from one to the other. The code here only creates objects and fills
 * handles for the components to use later.
 */
#include <fmt/format.h>

#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/lab/alchemist_lab_skill_ui.h"
#include "buildings/lab/alchemist_lab_view.h"
#include "buildings/lab/research_links.h"
#include "engine/render/particle_system.h"
#include "heroes/widgets/item_layouts.h"
#include "ui/widgets/purchase_button.h"
#include "ui/widgets/slider_helper.h"

namespace tolvane {

namespace {

// With a pitch of 152, nodes of 128 leave a gap of 24 between neighbours.
constexpr Vec2 NodeSize{128, 128};
/// From one node to the next.
constexpr Vec2 NodePitch{152, 152};
constexpr float TreeMargin = 12;

// Does not play until started, and neither does Ripple; SkillNode binds both to the node's UI
// component.
constexpr ParticleSettings Bubbles{.sprite = "fx/spark",
                                   .rate = 7,
                                   .playOnCreate = false,
                                   .lifetime = {0.8f, 1.3f},
                                   .size = {16, 30},
                                   .speed = {30, 60},
                                   .direction = {75, 105},
                                   .area = {100, 60},
                                   .startColor = theme::Brass};
constexpr ParticleSettings Ripple{.sprite = "fx/ring",
                                  .playOnCreate = false,
                                  .lifetime = {0.3f, 0.5f},
                                  .size = {90},
                                  .growth = 2,
                                  .startColor = theme::Brass};

// Kinds without a case of their own become resource skills, which share one class and differ by
// resourceType. Setting the ID is left to the caller.
AlchemistLabSkill& AddSkill(SceneObject& object, const ResearchNode& data) {
    switch (data.kind) {
        case AlchemistLabSkillType::Idle: return object.Add<AlchemistLabSkillIdle>();
        case AlchemistLabSkillType::HeroMovement: return object.Add<AlchemistLabSkillHeroMovement>();
        case AlchemistLabSkillType::HeroHealth: return object.Add<AlchemistLabSkillHeroHealth>();
        default: break;
    }
    auto& skill = object.Add<AlchemistLabSkillResourceLocation>();
    skill.resourceType = data.resource;
    return skill;
}

// Sets the ID as soon as the skill is added, since balancing rows, save keys and text terms are
// all looked up by it. Offsets count upwards from the anchor while rows count downwards, hence the
// minus before place.y.
Node SkillNode(const ResearchNode& data, Vec2 place) {
    const auto button = PushButton(fmt::format("Skill:{}", data.id), theme::Bare);
    AddSkill(button, data).id = data.id;
    const auto node = button.With<AlchemistLabSkillUI>();
    button.Bind(node->button);
    node->lockedBackground = Sprite::Get("ui/slot");
    node->unlockedBackground = Sprite::Get("ui/row_selected");
    // clang-format off
    return node.Arrange(Arrangement::Column).Gap(-4).Size(NodeSize.x, NodeSize.y).At(Anchor::TopLeft)
               .Offset(place.x, -place.y).Children({
        Picture("ui/slot").Bind(node->background).Floating().Fill(),
        Picture("lab/" + data.icon, 66).Bind(node->icon),
        Label(theme::CellPrice).Bind(node->costText),
        Label(theme::SmallNumber).Bind(node->timeText),
        Picture("icons/lock", 40).Bind(node->padlockImage).Floating(Anchor::TopRight).Offset(-4, -4),
        Picture("icons/check", 44).Bind(node->researchedIcon).Floating(Anchor::BottomRight).Offset(-4, 4),
        Picture("icons/clock", 40).Bind(node->researchingIcon).Floating(Anchor::TopLeft).Offset(4, -4),
        Picture("ui/highlight").Bind(node->selectionFrame).Floating().Fill().Margin(-8).Hidden(),
        Stack().Floating().With<ParticleSystem>(Bubbles).Bind(node->researchingPS),
        Stack().Floating().With<ParticleSystem>(Ripple).Bind(node->selectPS),
    });
    // clang-format on
}

// Grows the box to hold the furthest node on each axis, as the nodes are placed by offset. Column
// 1, row 2 lands at (1 * 152 + 12, 2 * 152 + 12) = (164, 316) and needs a box of at least 164 +
// 128 + 12 = 304 by 316 + 128 + 12 = 456. An empty tree gives a size of 0.
Node Tree(const std::vector<ResearchNode>& tree) {
    const auto box = Stack().With<ResearchLinks>();
    Vec2 size{0, 0};
    for (const ResearchNode& data : tree) {
        const Vec2 place = Vec2(data.column, data.row) * NodePitch + TreeMargin;
        box.Children({SkillNode(data, place)});
        size = glm::max(size, place + NodeSize + TreeMargin);
    }
    return box.Size(size.x, size.y);
}

// Binds the helper to the view, and the bar and its label to the helper, so the view reaches all
// of them through one handle.
Node ResearchBar(AlchemistLabView& view) {
    const auto bar = Bar(theme::TimerBar);
    const auto helper = bar.With<SliderHelper>().Bind(view.researchSlider);
    bar.Bind(helper->slider);
    return helper.Size(260, 36).Children({Label(theme::SmallNumber).Bind(helper->sliderText)});
}

}  // namespace

// The view comes first since the parts below bind to its handles. Settings after InLandscape apply
// to that orientation. The details column has a set height, 244 or 400 in landscape, so the gold
// balance below it keeps its place however long the description is.
SceneObject& AlchemistLabViewLayout(const std::vector<ResearchNode>& tree) {
    const auto view = ViewRoot("AlchemistLabView", PanelType::Panel).With<AlchemistLabView>();
    const auto research =
        PriceButton("Research", theme::GreenButton, "AlchemistLab/Research").Bind(view->upgradeButton);
    // Once disabled, the button stays in its place with a text of its own.
    research->hideWhenDisabled = false;
    research->disabledText = "AlchemistLab/Researched";
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "Locations/Names/AlchemistLab"), {
            Adaptive({
                Column({Inset(VerticalScroll(Column({Tree(tree)}).FillWidth()))}).FillWidth().InLandscape().Width(636),
                Column({
                    Column({
                        Term(theme::Note, "AlchemistLab/SelectHint").Bind(view->selectionHint),
                        Row({
                            Label(theme::Heading).Bind(view->skillName),
                            Label(theme::Note).Bind(view->skillTime),
                        }).Gap(16).InLandscape().Arrange(Arrangement::Column).Gap(0),
                        Label(theme::Body).Bind(view->skillDescription),
                        Label(theme::Warning).Bind(view->skillRequirements),
                        research,
                        ResearchBar(*view),
                    }).Gap(8).FillWidth().Height(244).InLandscape().Height(400),
                    Node(GoldBalanceLayout()),
                }).FillWidth(),
            }).Gap(8).FillWidth(),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
