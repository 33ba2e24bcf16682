/*
 * Shows one skill's price, time and state on its node and passes the player's taps on. The skill
 * is looked up on the same object at each use, so both components must sit together and the node
 * keeps no copy of the skill's state. UpdateState redraws from that state, while the purchase and
 * research callbacks add the one-time effects. A tap selects the node in the lab window, whose
 * button then calls PurchaseSkill here.
 */
#include "buildings/lab/alchemist_lab_skill_ui.h"

#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_button.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/lab/alchemist_lab_view.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "core/time/time_span_extensions.h"
#include "engine/render/particle_system.h"
#include "ui/layout/theme.h"
#include "ui/text/sprite_text.h"
#include "world/resources/long_extensions.h"

namespace tolvane {

AlchemistLabSkill& AlchemistLabSkillUI::Skill() const {
    return *GetObject().Get<AlchemistLabSkill>();
}

void AlchemistLabSkillUI::OnStart() {
    UpdateState();
}

void AlchemistLabSkillUI::OnEnable() {
    const TimeSpan researchTime = TimeSpan::FromSeconds(Skill().SecondsToResearch());
    TextExtensions::SetLocText(*costText, LongExtensions::ToFormattedString(Skill().Cost()) + SpriteText::Gold());
    TextExtensions::SetLocText(*timeText, TimeSpanExtensions::ToTwoUnitString(researchTime, false, true, true));
    // Hiding the node stopped the effect, and the research may have ended since, so it is set
    // again from the skill.
    SetResearchingEffect(Skill().IsResearching());
}

void AlchemistLabSkillUI::OnDisable() {
    SetResearchingEffect(false);
}

void AlchemistLabSkillUI::SetupListeners() {
    button->OnClick.AddListener(this, &AlchemistLabSkillUI::Select);
    // A higher lab level can unlock a skill without anything happening to the skill itself.
    AlchemistLab::Instance()->onBuildingUpgraded.AddListener(this, &AlchemistLabSkillUI::UpdateState);
}

void AlchemistLabSkillUI::UpdateState() {
    const bool unlocked = Skill().IsUnlocked();
    const bool researched = Skill().Researched();
    timeText->SetActive(unlocked && !researched);
    padlockImage->SetActive(!unlocked);
    icon->color = unlocked ? Color::White() : theme::Locked;
    researchedIcon->SetActive(researched);
    // The "unlocked" sprite means researched. A skill that is only unlocked keeps the other one
    // and shows its state by the icon's colour and the missing padlock.
    background->sprite = researched ? unlockedBackground : lockedBackground;
    // UpdateState runs many times, so the IsShown test keeps one badge from being added to the lab
    // button again.
    if (unlocked && !NewLabelShown && !newLabel_.IsShown()) {
        newLabel_.Show(GetObject());
        AlchemistLabButton::Instance()->AddNewLabel();
    }
}

void AlchemistLabSkillUI::OnSkillPurchased(bool alreadyPurchased) {
    costText->SetActive(false);
    // A restored purchase still hides the price, but plays nothing.
    if (alreadyPurchased) return;
    SetResearchingEffect(true);
    SpawnUnlockEffect();
}

void AlchemistLabSkillUI::OnSkillResearched(bool alreadyResearched) {
    timeText->SetActive(false);
    if (alreadyResearched) return;
    SetResearchingEffect(false);
    SpawnUnlockEffect();
}

void AlchemistLabSkillUI::SetResearchingEffect(bool on) {
    on ? researchingPS->Play() : researchingPS->Stop();
    researchingIcon->SetActive(on);
}

void AlchemistLabSkillUI::SpawnUnlockEffect() {
    PrefabManager::Instance()->SpawnPrefab(PrefabID::AlchemistSkillUnlock, &GetObject());
}

void AlchemistLabSkillUI::Select() {
    AlchemistLabView::Instance()->SelectSkill(*this);
    ClearNewLabel();
    selectPS->Emit(2);
}

void AlchemistLabSkillUI::PurchaseSkill() {
    Skill().PurchaseSkill();
    // Selecting the node again refreshes the details, button and slider, which were set up from
    // the state before the purchase.
    AlchemistLabView::Instance()->SelectSkill(*this);
}

void AlchemistLabSkillUI::ClearNewLabel() {
    // A skill that is still locked has no badge, so it is not marked as seen and can get one
    // later.
    if (!newLabel_.IsShown()) return;
    newLabel_.Remove();
    NewLabelShown = true;
}

}  // namespace tolvane
