/*
 * Builds the object trees of the hero info panel and the equipment popup. In both, With attaches
 * the view first, and Bind then ties the widgets to the handles through which the view reaches
 * them. A widget that the view uses therefore has to keep its Bind when the tree is rearranged.
 */
#include "heroes/cards/card_layouts.h"
#include "heroes/views/hero_equipment_view.h"
#include "heroes/views/hero_info_view.h"
#include "heroes/widgets/item_layouts.h"
#include "heroes/widgets/item_list_entry.h"

namespace tolvane {

namespace {

Node EquipmentSlots(HeroInfoView& view) {
    using enum ItemSlotType;
    const Box row = Row().Gap(10).Align(Anchor::Top).MinHeight(160).Margin({0, 12, 0, 0});
    // This is the order on the screen and also the order in which handles are added to itemSlots.
    // Slot types that are not listed, Gloves and Boots, get no widget.
    for (const ItemSlotType type : {HandLeft, HandRight, Helmet, ChestArmor, Pants}) {
        // The new handle is bound in the same step, and the type's name makes each widget's name
        // distinct, such as Slot:HandLeft.
        row.Children({ItemSlotWidget(type, 104, "Slot:" + EnumName(type)).Bind(view.itemSlots.emplace_back())});
    }
    return row;
}

}  // namespace

SceneObject& HeroInfoLayout() {
    const auto view = ViewRoot("HeroInfoView", PanelType::Panel).With<HeroInfoView>();
    // Set before the tree is built, so that CardPortrait and CardStats receive a view that already
    // has its type.
    view->beingCardType = BeingCardType::HeroInfoView;
    // clang-format off
    return view.Children({
        Window(view, Label(theme::Title).Bind(view->nameText), {
            Adaptive({
                Column({
                    Row({
                        IconButton("PreviousHero", "icons/arrow_left").Bind(view->previousHeroButton),
                        Column({
                            CardPortrait(*view).Size(216),
                            CardStats(*view, theme::Number),
                        }).Width(240).Padding(12).Gap(8).Background("ui/card"),
                        IconButton("NextHero", "icons/arrow_right").Bind(view->nextHeroButton),
                    }).Gap(16),
                    Label(theme::Note).Bind(view->storyText).FillWidth().MinHeight(92),
                }).Gap(8).FillWidth().InLandscape().Width(416),
                Column({
                    EquipmentSlots(*view),
                    Stack({
                        VerticalScroll(Label(theme::SkillList).Bind(view->skillsListText).Align(Anchor::TopLeft)
                            .FillWidth().MinHeight(210)),
                    }).Background("ui/inset_dark").Padding(16).FillWidth(),
                    Label(theme::Body).Bind(view->battleStats),
                    Label(theme::Note).Bind(view->descriptionText),
                }).Gap(6).FillWidth(),
            }).Gap(8).FillWidth(),
        }),
    });
    // clang-format on
}

// HandLeft is only the slot's starting type; SetHeroAndItemSlotType replaces it. The empty note
// sits beside the inventory container and not inside it, because the view destroys all children of
// the container whenever it refills the list.
SceneObject& HeroEquipmentLayout() {
    const auto view = ViewRoot("HeroEquipmentView", PanelType::Popup).With<HeroEquipmentView>();
    // The view spawns one of these for each fitting item, so the template has to be set before a
    // hero is shown.
    view->itemListEntryTemplate = ItemListEntryLayout;
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "HeroEquipmentView/Title"), {
            Row({
                ItemSlotWidget(ItemSlotType::HandLeft, 104).Bind(view->equipmentSlot),
                Label(theme::Heading).Bind(view->equippedNameText).Align(Anchor::Left).FillWidth(),
                TextButton("Unequip", theme::RedButton, "HeroEquipmentView/Unequip").Bind(view->unequipButton),
            }).Gap(16).FillWidth(),
            Inset(VerticalScroll(Column({
                EmptyNote("icons/bag", "HeroEquipmentView/NothingFits").Bind(view->emptyInventoryLabel),
                Column().Gap(8).FillWidth().Bind(view->inventoryContainer),
            }).FillWidth()).MaxHeight(700)),
        }),
    });
    // clang-format on
}

}  // namespace tolvane
