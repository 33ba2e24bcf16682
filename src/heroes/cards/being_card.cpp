/*
 * Keeps a card in step with the being it shows. Init sets the type, which decides the visible
 * parts and what a tap does, and SetBeing swaps the being and moves the listeners over to it. From
 * then on, events run the Update methods, which read the current state anew instead of taking it
 * from the event. Once overrideUI_ is set, the methods that UpdateUI calls leave the card alone,
 * while ShowLevel, ShowHealth and the like still write to it, so a replay can drive the same
 * widgets.
 */
#include "heroes/cards/being_card.h"

#include <algorithm>

#include <fmt/format.h>

#include "buildings/hospital/hospital.h"
#include "buildings/tavern/tavern.h"
#include "core/foundation/globals.h"
#include "core/helpers/scene_extensions.h"
#include "core/helpers/text_extensions.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "engine/render/particle_system.h"
#include "heroes/hero/hero.h"
#include "heroes/views/hero_info_view.h"
#include "missions/enemies/enemy.h"
#include "missions/enemies/enemy_factory.h"
#include "missions/menus/mission_view.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "ui/text/sprite_text.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/castle.h"

namespace tolvane {

using enum BeingCardType;
using TextExtensions::SetLocText;

namespace {

constexpr Color UnavailableTint{0.2f, 0.2f, 0.2f, 1};

// For the parts that a layout may leave out.
void Show(SceneObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

/// A text that takes no room while it is empty.
void ShowText(Text* part, const std::string& text) {
    if (!part) return;
    SetLocText(*part, text);
    part->SetActive(!text.empty());
}

const Sprite* LevelFrameSprite(int level) {
    // Levels below 5 give frame 1, 5 to 9 frame 2, 10 to 14 frame 3, and 15 and up frame 4. The
    // clamp keeps higher levels from asking for a fifth frame.
    return Sprite::Get(fmt::format("ui/hero_level_{}", std::clamp(level / 5 + 1, 1, 4)));
}

}  // namespace

void BeingCard::OnCreate() {
    // Applies the type the field already holds, so the card has a consistent look before its
    // creator calls Init with another.
    Init(beingCardType);
    SetupButtons();
}

void BeingCard::OnStart() {
    UpdateUI();
}

void BeingCard::OnEnable() {
    UpdateUI();
    GameInitializer::Instance()->OnLoadIdleComplete.AddListener(this, &BeingCard::OnLoadIdleComplete);
    UpdateRecruitButton();
}

void BeingCard::OnDisable() {
    if (Globals::IsQuittingOrReloading) return;
    GameInitializer::Instance()->OnLoadIdleComplete.RemoveListener(this, &BeingCard::OnLoadIdleComplete);
}

void BeingCard::SetupButtons() {
    if (cardButton) cardButton->OnClick.AddListener(this, &BeingCard::OnGenericButtonClicked);
    if (recruitButton) {
        recruitButton->SetCostMethod([this] { return GetRecruitCost(); });
        recruitButton->SetPurchaseMethod([this] { Recruit(); });
        recruitButton->UpdateButton();
    }
    if (instantHealButton) {
        instantHealButton->SetCostMethod([this] { return GetInstantHealCost(); });
        instantHealButton->SetPurchaseMethod([this] { PurchaseInstantHeal(); });
    }
}

void BeingCard::Init(BeingCardType type, float sizeMultiplier) {
    beingCardType = type;
    StopHospitalTimer();
    Show(hospitalTimerRoot, false);
    Show(locationImage, false);
    Show(newSkillTextBackground, false);
    Show(bossIcon, type == EnemyBoss);
    ShowText(smallDescriptionText, "");
    if (background) background->sprite = Sprite::Get(BeingIsEnemy() ? "ui/card_enemy" : "ui/card");
    // The factor applies to the present size, so passing it twice compounds: at 0.5 a width of 188
    // becomes 94 and then 47. The default of 1 leaves the size as it is.
    if (sizeMultiplier != 1) {
        // The texts keep their size, so that a small card stays readable.
        RectTransform::Of(GetObject()).EditLayout().width.value *= sizeMultiplier;
        portraitRect->EditLayout().height.value *= sizeMultiplier;
    }
    if (recruitButton) {
        recruitButton->ForceDisabled = true;
        recruitButton->UpdateButton();
    }
    UpdateRecruitButton();
    UpdateUI();
}

// The old listeners must go while being_ still points at the old being, because RemoveListeners
// works on that field. AddListeners picks its events by beingCardType, so Init has to come first:
// a card turned into a HeroRecruit afterwards would not hear from the castle or the tavern.
void BeingCard::SetBeing(std::shared_ptr<Being> being) {
    RemoveListeners();
    being_ = std::move(being);
    OnBeingSet();
    UpdateUI();
    UpdateRecruitButton();
    AddListeners();
}

/// Cards are named after what they show, for whoever looks for one in the scene.
void BeingCard::OnBeingSet() {
    if (!cardButton) return;
    // A null being fails both casts and so ends up as EmptyCard.
    if (const auto* hero = dynamic_cast<const Hero*>(being_.get())) {
        GetObject().SetName((beingCardType == HeroSelected ? "Selected:" : "Hero:") + EnumName(hero->GetHeroID()));
    } else if (const auto* enemy = dynamic_cast<const Enemy*>(being_.get())) {
        GetObject().SetName("Enemy:" + EnumName(enemy->GetEnemyID()));
    } else {
        GetObject().SetName("EmptyCard");
    }
}

void BeingCard::SetEnemy(EnemyID enemyID, int amount) {
    // The other overload empties the amount text, so the amount is written after it. An amount of
    // 3 shows as x3, and 1 shows nothing.
    SetEnemy(EnemyFactory::GetEnemy(enemyID));
    ShowText(enemyTypeAmountText, amount >= 2 ? fmt::format("x{}", amount) : "");
}

void BeingCard::SetEnemy(std::shared_ptr<Enemy> enemy, const std::string& smallDescription) {
    // Each rank other than Common gets the boss card. The rank is read before the pointer is moved
    // away, and the description is written last because Init clears it.
    Init(enemy->GetEnemyRank() != EnemyRank::Common ? EnemyBoss : EnemyNormal);
    SetBeing(std::move(enemy));
    ShowText(enemyTypeAmountText, "");
    ShowText(smallDescriptionText, smallDescription);
}

Hero& BeingCard::GetHero() const {
    Hero* hero = dynamic_cast<Hero*>(being_.get());
    if (!hero) throw std::logic_error("The card shows no hero");
    return *hero;
}

// Goes by the card's type and not by being_, so an empty hero card answers true as well. Check
// being_ before going on to GetHero, which throws on an empty card.
bool BeingCard::BeingIsHero() const {
    return beingCardType != Generic && !BeingIsEnemy();
}

bool BeingCard::BeingIsEnemy() const {
    return beingCardType == EnemyNormal || beingCardType == EnemyBoss;
}

bool BeingCard::ShowsWhereabouts() const {
    return being_ && (beingCardType == HeroNormal || beingCardType == HeroSelectable);
}

bool BeingCard::ShowsPatient() const {
    return ShowsWhereabouts() && GetHero().GetLocation() == LocationType::Hospital;
}

// A patient who may not check out yet counts as being revived, and UpdateStats then shows 0 health
// whatever the hero's own value is. Needs a card that shows a hero.
bool BeingCard::IsBeingRevived() const {
    return GetHero().GetLocation() == LocationType::Hospital && !Hospital::Instance()->PatientMayCheckOut(GetHero());
}

// A hero whose card is already selected does not qualify again, so UpdatePortraitImage darkens
// that card just as it does for a hero who is dead or not eligible.
bool BeingCard::CanBeSelected() const {
    return !selectableHeroCardSelected_ && GetHero().IsEligibleForMissions() && being_->IsAlive();
}

void BeingCard::AddListeners() {
    if (!being_) return;
    being_->OnHealthChanged.AddListener(this, &BeingCard::OnBeingHealthChange);
    if (beingCardType == HeroRecruit) {
        Castle::Instance()->onRecruitedHeroesCountChanged.AddListener(this, &BeingCard::UpdateRecruitState);
        Tavern::Instance()->onBuildingUpgraded.AddListener(this, &BeingCard::UpdateRecruitState);
    } else if (BeingIsHero()) {
        Hero& hero = GetHero();
        hero.OnLevelChange.AddListener(this, &BeingCard::OnHeroLevelChange);
        hero.OnLocationChange.AddListener(this, &BeingCard::OnHeroLocationChange);
        hero.OnExperienceChanged.AddListener(this, &BeingCard::OnHeroExperienceChange);
        hero.OnInstantHealPotionUsed.AddListener(this, &BeingCard::OnInstantHealPotionUsed);
    }
}

// Goes through all the sources AddListeners may have used, whatever the present type. Init may
// have changed beingCardType since the listeners were added, and choosing by type here would then
// leave some of them behind.
void BeingCard::RemoveListeners() {
    if (!being_) return;
    being_->OnHealthChanged.RemoveListeners(this);
    Castle::Instance()->onRecruitedHeroesCountChanged.RemoveListeners(this);
    Tavern::Instance()->onBuildingUpgraded.RemoveListeners(this);
    if (Hero* hero = dynamic_cast<Hero*>(being_.get())) {
        hero->OnLevelChange.RemoveListeners(this);
        hero->OnLocationChange.RemoveListeners(this);
        hero->OnExperienceChanged.RemoveListeners(this);
        hero->OnInstantHealPotionUsed.RemoveListeners(this);
    }
}

void BeingCard::OnBeingHealthChange() {
    UpdateStats();
    UpdateHospitalTimer();
}

void BeingCard::OnHeroLevelChange() {
    UpdateLevelText();
    UpdateExperienceBar();
}

// The location affects more than its label: a mission hides the health, the hospital brings up the
// timer, and a selectable card may become lit or dark.
void BeingCard::OnHeroLocationChange() {
    UpdateStats();
    UpdateHospitalTimer();
    UpdatePortraitImage();
    UpdateLocation();
}

void BeingCard::OnInstantHealPotionUsed() {
    PlayEffects(instantHealParticles);
}

void BeingCard::OnGenericButtonClicked() {
    if (!CanBeTapped()) return;
    if (beingCardType == HeroNormal || beingCardType == HeroRecruit) {
        const auto info = tolvane::HeroInfoView::Instance();
        info->SetBeing(being_);
        ViewStack::Instance()->OpenMenu(info->GetObject());
    } else if (beingCardType == HeroSelected) {
        MissionView::Instance()->UnselectHero(GetHero().Shared());
    } else {
        // CanBeTapped lets four types through and three are handled above, so this is a
        // HeroSelectable card.
        OnSelectableCardClicked();
    }
}

void BeingCard::OnSelectableCardClicked() {
    // The tap passes the wish on to the mission view and leaves the flag alone. The flag changes
    // in OnSelectableCardSelected and OnSelectableCardUnselected.
    if (selectableHeroCardSelected_) {
        MissionView::Instance()->UnselectHero(GetHero().Shared());
    } else if (CanBeSelected()) {
        MissionView::Instance()->SelectHero(GetHero().Shared());
    }
}

bool BeingCard::CanBeTapped() const {
    if (!being_) return false;
    if (beingCardType == HeroRecruit) return Tavern::Instance()->CanRecruitMoreHeroes();
    return beingCardType == HeroNormal || beingCardType == HeroSelectable || beingCardType == HeroSelected;
}

void BeingCard::OnSelectableCardSelected() {
    selectableHeroCardSelected_ = true;
    UpdatePortraitImage();
}

void BeingCard::OnSelectableCardUnselected() {
    selectableHeroCardSelected_ = false;
    UpdatePortraitImage();
}

void BeingCard::UpdateUI() {
    UpdateNameText();
    UpdateStats();
    UpdatePortraitImage();
    UpdateLocation();
    UpdateLevelText();
    UpdateHospitalTimer();
    UpdateExperienceBar();
}

void BeingCard::UpdateNameText() {
    if (!overrideUI_) SetLocText(*nameText, being_ ? being_->Name() : "");
}

void BeingCard::UpdateStats() {
    if (overrideUI_) return;
    healthBar->SetActive(HasBeing());
    if (!being_) {
        SetLocText(*healthText, "");
        SetLocText(*attackDefenceText, "");
        return;
    }
    const int maxHealth = being_->GetMaxHealth();
    // A fight is decided on arrival, so a hero's health would give its end away during the replay.
    const bool fighting = BeingIsHero() && GetHero().GetLocation() == LocationType::Mission;
    // With a maximum of 80, a hero on a mission reads ?/80 and a Generic card reads 80, both with
    // a full bar.
    if (fighting || beingCardType == Generic) {
        SetLocText(*healthText, fmt::format("{}{}", fighting ? "?/" : "", maxHealth));
        healthBar->SetValue(1);
    } else {
        ShowHealth(BeingIsHero() && IsBeingRevived() ? 0 : being_->Health(), maxHealth);
    }
    ShowAttackAndDefence(being_->GetAttack(), being_->GetDefence());
}

void BeingCard::UpdatePortraitImage() {
    if (overrideUI_) return;
    portraitImage->SetActive(HasBeing());
    Show(emptyPortrait, !being_);
    // A card with nothing to do neither sounds nor keeps the tap from what lies behind it.
    if (cardButton) {
        cardButton->SetEnabled(CanBeTapped());
        cardButton->GetRect().blocksPointer = CanBeTapped();
    }
    if (!being_) return;
    portraitImage->sprite = being_->Portrait();
    if (beingCardType == HeroRecruit) ShowPortraitLit(Tavern::Instance()->CanRecruitMoreHeroes());
    if (beingCardType == HeroSelectable) ShowPortraitLit(CanBeSelected());
}

void BeingCard::UpdateLocation() {
    if (overrideUI_) return;
    // Stays empty, which hides the strip, for a hero who is neither reviving nor away. The two
    // checks below cannot both hold, since reviving needs the hospital, and a location of None
    // reads as being on a mission.
    std::string_view term;
    if (ShowsWhereabouts()) {
        const LocationType location = GetHero().GetLocation();
        if (IsBeingRevived()) term = "Beings/Reviving";
        if (location == LocationType::None || location == LocationType::Mission) term = "Beings/OnMission";
    }
    Show(locationImage, !term.empty());
    ShowText(locationText, term.empty() ? "" : Localization::Translate(term));
    // Runs on each update, so the countdown also stops when the card is emptied or its hero leaves
    // the hospital.
    ShowsPatient() ? StartHospitalTimer() : StopHospitalTimer();
}

void BeingCard::UpdateLevelText() {
    if (overrideUI_) return;
    const bool hasLevel = being_ && BeingIsHero();
    levelFrame->SetActive(hasLevel);
    if (hasLevel) ShowLevel(GetHero().Level());
}

void BeingCard::UpdateHospitalTimer() {
    if (!overrideUI_) Show(hospitalTimerRoot, ShowsPatient());
}

void BeingCard::UpdateExperienceBar() {
    if (overrideUI_) return;
    // The being is tested first because the type alone does not promise one, and GetHero below
    // would throw.
    const bool shown = being_ && BeingIsHero() && beingCardType != HeroRecruit && beingCardType != HeroSelected;
    experienceBar->SetActive(shown);
    experienceText->SetActive(shown);
    if (!shown) return;
    const Hero& hero = GetHero();
    SetExperienceBarData(hero.GetPercentToLevelUp(), hero.Experience(), hero.GetExperienceNeededToLevelUp());
}

void BeingCard::ShowLevel(int level) {
    SetLocText(*levelText, std::to_string(level));
    levelFrame->sprite = LevelFrameSprite(level);
}

void BeingCard::ShowHealth(int health, int maxHealth) {
    SetLocText(*healthText, fmt::format("{}/{}", health, maxHealth));
    // The casts keep the fraction, so 30 of 40 fills 0.75 of the bar. SetHealth does not clamp, so
    // the health may exceed the maximum: 120 of 100 fills the bar, while the text still reads
    // 120/100.
    healthBar->SetValue(Clamp01(static_cast<float>(health) / static_cast<float>(maxHealth)));
}

void BeingCard::ShowAttackAndDefence(int attack, int defence) {
    SetLocText(*attackDefenceText,
               fmt::format("{}{}<space=0.6em>{}{}", SpriteText::Attack(), attack, SpriteText::Defence(), defence));
}

void BeingCard::ShowPortraitLit(bool lit) {
    portraitImage->color = lit ? Color::White() : UnavailableTint;
}

// Without a needed amount, as at the top level, the experience stands alone: 120 instead of 120 /
// 200. The percent is clamped for the bar, and the numbers are shown as given.
void BeingCard::SetExperienceBarData(float percent, int experience, Optional<int> needed) {
    experienceBar->SetValue(Clamp01(percent));
    const std::string progress = needed ? fmt::format("{} / {}", experience, *needed) : std::to_string(experience);
    SetLocText(*experienceText, progress + " " + Localization::TranslateOutline("Beings/XP"));
}

void BeingCard::PlayEffects(SceneObject* effects) {
    if (!effects) return;
    effects->SetActive(true);
    for (ParticleSystem* particles : effects->GetAllInChildren<ParticleSystem>()) {
        // Systems still playing are left to run on, so effects asked for twice in quick succession
        // do not start over.
        if (!particles->IsPlaying()) particles->Play();
    }
}

}  // namespace tolvane
