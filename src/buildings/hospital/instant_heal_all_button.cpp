/*
 * Shows whether using potions would help anyone and, on a click, pays for it and heals. Changes in
 * the hero list, in a hero's health or location and in the potion stock all lead to UpdateButton,
 * which works out the whole look anew and keeps no state of its own. Purchase tests only the
 * stock, through UsePotions, since the button is not interactable while nobody is eligible.
 */
#include "buildings/hospital/instant_heal_all_button.h"

#include <algorithm>

#include "buildings/hospital/hospital.h"
#include "core/balancing/game_balancer.h"
#include "core/helpers/text_extensions.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "heroes/hero/hero.h"
#include "heroes/items/potion_type.h"
#include "ui/localization/localization.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

constexpr Color UnusableTint{0.8f, 0.8f, 0.8f, 0.5f};

int RequiredPotions() {
    return GameBalancer::Instance()->GetRequiredInstantHealPotions();
}

}  // namespace

void InstantHealAllButton::OnCreate() {
    button->OnClick.AddListener(this, &InstantHealAllButton::Purchase);
    Castle::Instance()->onRecruitedHeroesCountChanged.AddListener(this, &InstantHealAllButton::ListenToHeroes);
    Castle::Instance()->OnPotionsCountChanged.AddListener(this, &InstantHealAllButton::UpdateButton);
    GameInitializer::Instance()->RunOnInitialized(this, &InstantHealAllButton::ListenToHeroes);
}

void InstantHealAllButton::OnEnable() {
    TextExtensions::SetLocText(*useText,
                               Localization::Translate("Hospital/HealAll", {{"AMOUNT", *GetParameterValue("AMOUNT")}}));
    UpdateButton();
}

Optional<std::string> InstantHealAllButton::GetParameterValue(std::string_view parameter) {
    if (parameter != "AMOUNT") return {};
    return std::to_string(RequiredPotions());
}

void InstantHealAllButton::ListenToHeroes() {
    for (const auto& hero : Castle::Instance()->RecruitedHeroes()) {
        // This runs again whenever the number of recruited heroes changes. Without the removal, a
        // hero already in the list would gain another listener per run, and one change of health
        // would refresh the button several times.
        hero->OnHealthChanged.RemoveListeners(this);
        hero->OnLocationChange.RemoveListeners(this);
        hero->OnHealthChanged.AddListener(this, &InstantHealAllButton::UpdateButton);
        hero->OnLocationChange.AddListener(this, &InstantHealAllButton::UpdateButton);
    }
    UpdateButton();
}

void InstantHealAllButton::UpdateButton() {
    // Hidden buttons skip the work; OnEnable refreshes them when they show again.
    if (!IsActiveInScene()) return;
    const Castle& castle = *Castle::Instance();
    const bool usable = castle.HasPotions(PotionType::InstantHeal, RequiredPotions()) &&
                        std::ranges::any_of(castle.RecruitedHeroes(), &Hero::IsEligibleForInstantHealPotion);
    button->SetInteractable(usable);
    potionImage->color = countText->color = usable ? Color::White() : UnusableTint;
    useText->color.a = usable ? 1 : 0.5f;
    TextExtensions::SetLocText(*countText, std::to_string(castle.CountPotions(PotionType::InstantHeal)));
    particles->SetActive(usable);
}

void InstantHealAllButton::Purchase() {
    if (!Castle::Instance()->UsePotions(PotionType::InstantHeal, RequiredPotions())) return;
    // Patients go through the hospital, which also checks them out. The loop then tests the
    // recruited heroes afresh and heals those who are still eligible.
    Hospital::Instance()->InstantlyHealAllPatientsAndCheckOut();
    for (const auto& hero : Castle::Instance()->RecruitedHeroes()) {
        if (hero->IsEligibleForInstantHealPotion()) hero->ReviveAndHealFull();
    }
}

}  // namespace tolvane
