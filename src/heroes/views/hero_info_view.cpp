/*
 * Shows one hero in detail and lets the player step to its neighbours. UpdateUI is the centre: it
 * redraws the texts, skills, item slots and battle figures from the hero now set, and it runs
 * again when the equipment view closes, so that a changed item shows up. HeroIsRecruited steers
 * the rest: it decides whether the slots react to taps and whether the arrows walk the castle's
 * recruited heroes or the tavern's offers.
 */
#include "heroes/views/hero_info_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "buildings/tavern/tavern.h"
#include "core/balancing/game_balancer.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/hero/hero.h"
#include "heroes/views/hero_equipment_view.h"
#include "heroes/widgets/item_slot_ui.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

using TextExtensions::SetLocText;

namespace {

// Equal ends collapse into one number: 1 and 7 give "1-7", while 1 and 1 give "1".
std::string RollRange(int lowest, int highest) {
    return lowest == highest ? std::to_string(lowest) : fmt::format("{}-{}", lowest, highest);
}

}  // namespace

void HeroInfoView::OnCreate() {
    BeingCard::OnCreate();
    nextHeroButton->OnClick.AddListener(this, &HeroInfoView::GoToNextHero);
    previousHeroButton->OnClick.AddListener(this, &HeroInfoView::GoToPreviousHero);
    HeroEquipmentView::Instance()->OnViewClosed.AddListener(this, &HeroInfoView::UpdateUI);
    SetupItemSlotUIs();
}

void HeroInfoView::SetupItemSlotUIs() {
    for (const Handle<ItemSlotUI>& slot : itemSlots) {
        // The slot's type is read once, here, and kept in the lambda, so it has to be set before
        // this runs.
        slot->button->OnClick.AddListener(this,
                                          [this, type = slot->GetItemSlotType()] { OpenHeroEquipmentView(type); });
    }
}

void HeroInfoView::OnEnable() {
    BeingCard::OnEnable();
    // HasBeing is tested first because HeroesToWalk reads the shown hero. In a list of one, both
    // arrows would lead back to the same hero.
    const bool hasOthers = HasBeing() && HeroesToWalk().size() > 1;
    nextHeroButton->SetActive(hasOthers);
    previousHeroButton->SetActive(hasOthers);
}

void HeroInfoView::UpdateUI() {
    BeingCard::UpdateUI();
    // Each step below reads the hero, so without one only the base card is updated.
    if (!HasBeing()) return;
    SetDescription();
    SetSkills();
    SetItems();
    UpdateBattleStats();
}

void HeroInfoView::SetDescription() {
    SetLocText(*storyText, GetHero().Description());
    SetLocText(*descriptionText,
               Localization::Translate("HeroInfoView/EnemiesSlain", {{"AMOUNT", GetHero().EnemiesSlain}}));
}

void HeroInfoView::SetSkills() {
    std::vector<std::string> entries;
    for (const auto& skill : GetHero().Skills()) {
        entries.push_back(Localization::Translate("HeroInfoView/SkillEntry",
                                                  {{"NAME", skill->Name()}, {"DESCRIPTION", skill->Description()}}));
    }
    SetLocText(*skillsListText, fmt::to_string(fmt::join(entries, "\n")) + GetSkillLockedText(), Anchor::TopRight);
}

std::string HeroInfoView::GetSkillLockedText() const {
    std::string text;
    for (const int level : GameBalancer::Instance()->skillAtLevels) {
        // A level that is just reached counts as unlocked: with skills at levels 5 and 10, a hero
        // of level 5 gets a line for 10 only.
        if (GetHero().Level() >= level) continue;
        // The line break comes first, so the result can be appended straight to the joined skills,
        // which end without one.
        text += "\n<color=#999999><alpha=#88>" + Localization::Translate("HeroInfoView/UnlockAt", {{"LEVEL", level}}) +
                "</color>";
    }
    return text;
}

void HeroInfoView::SetItems() {
    for (const Handle<ItemSlotUI>& slot : itemSlots) {
        slot->SetItem(GetHero().GetItemInSlot(slot->GetItemSlotType()));
        slot->button->SetInteractable(HeroIsRecruited());
        // A tavern offer shows its items, but its slots take no taps and carry no label for new
        // items.
        HeroIsRecruited() ? slot->UpdateNewLabel() : slot->RemoveNewLabel();
    }
}

void HeroInfoView::UpdateBattleStats() {
    // An attack of 8 and a defence of 3 are shown as "1-8" and "0-3".
    SetLocText(*battleStats, Localization::Translate("HeroInfoView/BattleStats",
                                                     {{"DAMAGE", RollRange(1, GetHero().GetAttack())},
                                                      {"DEFENCE", RollRange(0, GetHero().GetDefence())}}));
}

void HeroInfoView::OpenHeroEquipmentView(ItemSlotType slotType) {
    // This method is public, so it can't rely on the slot buttons being disabled for such a hero.
    if (!HeroIsRecruited()) return;
    const auto equipment = HeroEquipmentView::Instance();
    equipment->SetHeroAndItemSlotType(GetHero().Shared(), slotType);
    ViewStack::Instance()->OpenMenu(equipment->GetObject());
}

bool HeroInfoView::HeroIsRecruited() const {
    return GetHero().IsEligibleForEquipmentChange();
}

const std::vector<std::shared_ptr<Hero>>& HeroInfoView::HeroesToWalk() const {
    return HeroIsRecruited() ? Castle::Instance()->RecruitedHeroes() : Tavern::Instance()->RecruitableHeroes();
}

void HeroInfoView::Walk(int step) {
    const auto& heroes = HeroesToWalk();
    const auto shown = std::ranges::find(heroes, GetHero().Shared());
    // A hero that has left the list keeps the view as it is. An empty list ends here too, before
    // the remainder below would divide by zero.
    if (shown == heroes.end()) return;
    // Adding the size keeps the left side from going negative: a step of -1 from index 0 of 3
    // gives (0 - 1 + 3) % 3 = 2, the last hero.
    SetBeing(heroes[(shown - heroes.begin() + step + std::ssize(heroes)) % std::ssize(heroes)]);
}

}  // namespace tolvane
