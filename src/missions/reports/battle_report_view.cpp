/*
 * Fills the report screen and claims the report when the screen is enabled. SetBattleReport must
 * come first: it stores the report and rebuilds the sections, and OnEnable then claims the
 * rewards, which animates the hero cards that SetupHeroes has just made. A report that is already
 * claimed is shown without granting or animating anything. Both buttons and the back input lead to
 * OnBackgroundClicked, which finishes running animations or closes the view.
 */
#include "missions/reports/battle_report_view.h"

#include <algorithm>

#include "buildings/store/store_item.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "core/saving/persistence.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "heroes/cards/being_card.h"
#include "heroes/hero/hero.h"
#include "heroes/items/potion_type.h"
#include "heroes/widgets/inventory_amount_icon.h"
#include "missions/enemies/enemy.h"
#include "missions/locations/loot_mission.h"
#include "missions/reports/battle_report.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/view_stack.h"
#include "world/camera/pan_and_zoom.h"

namespace tolvane {
namespace {

constexpr float PanSeconds = 0.5f;

/// An empty term gives an empty label.
void SetTerm(Text& label, std::string_view term) {
    TextExtensions::SetLocText(label, term.empty() ? "" : Localization::Translate(term));
}

// The order of the tests decides. A defeat comes first, wherever it happened; a won LootMission
// without guards counts as loot; the rest is a victory only if an enemy fell. A guarded mission
// won with no deadEnemies gives the empty term, and so a blank label.
std::string_view ResultTerm(const BattleReport& report) {
    const BattleResult& result = report.GetBattleResult();
    const auto* spot = dynamic_cast<LootMission*>(&report.GetMissionLocation());
    if (!result.heroesWon) return "BattleReportView/Defeat";
    if (spot && !spot->IsGuarded()) return "BattleReportView/Loot";
    return result.deadEnemies.empty() ? "" : "BattleReportView/Victory";
}

InventoryAmountIcon& AddAmountIcon(SceneObject& container, const Sprite* picture, std::int64_t amount) {
    auto& icon =
        *PrefabManager::Instance()->SpawnPrefab<InventoryAmountIcon>(PrefabID::InventoryAmountIcon, &container);
    icon.Init(InventoryAmountIconStyle::BattleReport, picture, amount);
    return icon;
}

}  // namespace

void PanCameraToMission(const BattleReport& report) {
    PanAndZoom::Instance()->PanCameraTo(report.GetMissionLocation().GetMainSpriteBoundsCenter(), PanSeconds);
}

void BattleReportView::OnCreate() {
    backgroundButton->OnClick.AddListener(this, &BattleReportView::OnBackgroundClicked);
    continueButton->OnClick.AddListener(this, &BattleReportView::OnBackgroundClicked);
    magnifyingGlass->OnClick.AddListener(this, [this] { PanCameraToMission(*battleReport_); });
}

void BattleReportView::OnEnable() {
    HUD::Instance()->ToggleParentHUD(false, true);
    BackInput::Instance()->AddListener(this, &BattleReportView::OnBackgroundClicked);
    // The view is also shown again when one that covered it closes.
    if (battleReport_ && !battleReport_->Claimed()) ClaimRewards();
}

void BattleReportView::OnDisable() {
    // The instance is tested here and not in OnEnable, since a view can be disabled while the
    // scene is torn down and BackInput is already gone.
    if (const Handle<BackInput> back = BackInput::Instance()) {
        back->RemoveListener(this, &BattleReportView::OnBackgroundClicked);
    }
}

void BattleReportView::SetBattleReport(std::shared_ptr<BattleReport> report) {
    battleReport_ = std::move(report);
    SetupUI();
}

void BattleReportView::SetupUI() {
    // The view is reused, so a scroll left over from the last report is set back to the start.
    scroll->content->SetAnchoredPosition({0, 0});
    SetupResultLabel();
    SetupHeroes();
    SetupRewards();
    SetupCasualties();
}

void BattleReportView::SetupResultLabel() {
    SetTerm(*resultLabel, ResultTerm(*battleReport_));
    resultIcon->sprite = Sprite::Get(battleReport_->GetBattleResult().heroesWon ? "icons/victory" : "icons/defeat");
    TextExtensions::SetLocText(*missionNameText, battleReport_->GetMissionLocation().LocationName());
}

// Card i belongs to hero i. ClaimRewards pairs them by index, so no hero may be skipped here. The
// old handles are dropped along with their cards, or OnBackgroundClicked would go on asking
// destroyed ones.
void BattleReportView::SetupHeroes() {
    heroesContainer->DestroyChildren();
    heroCards_.clear();
    for (const auto& hero : battleReport_->Heroes()) {
        auto& card = *PrefabManager::Instance()->SpawnPrefab<BeingCard>(PrefabID::BeingCard, heroesContainer);
        card.Init(BeingCardType::BattleReportView);
        card.SetBeing(hero);
        heroCards_.emplace_back(card);
    }
}

void BattleReportView::SetupRewards() {
    const Loot& loot = battleReport_->GetLoot();
    rewardsContainer->DestroyChildren();
    SetupResources();
    SetupItems();
    SetupPotions();
    // Potions do not count for the heading: loot of two potions and nothing else shows the section
    // with an empty label.
    const bool labelled = !loot.resources.empty() || !loot.items.empty();
    SetTerm(*rewardsLabel, labelled ? "BattleReportView/Rewards" : "");
    notWonNote->SetActive(!battleReport_->GetBattleResult().heroesWon);
    rewardsSection->SetActive(labelled || !loot.potions.empty());
}

void BattleReportView::SetupResources() {
    for (const auto& [type, amount] : battleReport_->GetLoot().resources) {
        AddAmountIcon(*rewardsContainer, ResourceExtensions::GetIcon(type), amount);
    }
}

void BattleReportView::SetupItems() {
    for (const auto& item : battleReport_->GetLoot().items) {
        auto& icon = *PrefabManager::Instance()->SpawnPrefab<StoreItem>(PrefabID::StoreItem, rewardsContainer);
        icon.Init(item, StoreItemType::Preview);
    }
}

void BattleReportView::SetupPotions() {
    for (const auto& [type, count] : battleReport_->GetLoot().potions) {
        InventoryAmountIcon& icon = AddAmountIcon(*rewardsContainer, PotionExtensions::GetIcon(type), count);
        if (type == PotionType::InstantHeal) icon.PlayInstantHealPotionFX();
    }
}

void BattleReportView::SetupCasualties() {
    const EnemyList& fallen = battleReport_->GetBattleResult().deadEnemies;
    SetTerm(*casualtiesLabel, fallen.empty() ? "" : "BattleReportView/Casualties");
    casualtiesSection->SetActive(!fallen.empty());
    casualtiesContainer->DestroyChildren();
    // One portrait for each enemy, without grouping: three fallen of a kind give three pictures.
    for (const auto& enemy : fallen) {
        PrefabManager::Instance()->SpawnPrefab<Image>(PrefabID::CasualtyPortrait, casualtiesContainer)->sprite =
            enemy->Portrait();
    }
}

// Experience and skill counts are noted before the report grants anything, since the cards animate
// from the old values. New skills are found by position: with 2 skills before and 3 after, the
// range from index 2 to the end holds the one gained. That works as long as claiming appends
// skills and neither removes nor reorders them.
void BattleReportView::ClaimRewards() {
    struct Before {
        int experience;
        std::size_t skills;
    };
    const HeroList& heroes = battleReport_->Heroes();
    std::vector<Before> before;
    for (const auto& hero : heroes) before.push_back({hero->Experience(), hero->Skills().size()});

    battleReport_->ClaimRewards();

    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const HeroSkills& skills = heroes[index]->Skills();
        heroCards_[index]->StartExperienceBarAnimation(
            before[index].experience, battleReport_->GetBattleResult().EndHealthOf(heroes[index]),
            HeroSkills(skills.begin() + static_cast<std::ptrdiff_t>(before[index].skills), skills.end()));
    }
    // Saving straight after the claim keeps a restart from going back to the state before it.
    Persistence::Instance()->Save();
}

// All running cards are hurried in one pass, so after a victory the second tap finds nothing
// running and closes the view. After a defeat the first tap does both.
void BattleReportView::OnBackgroundClicked() {
    bool hurried = false;
    for (const Handle<BeingCard>& card : heroCards_) {
        if (!card->CurrentlyAnimating()) continue;
        card->SkipExperienceBarAnimation();
        hurried = true;
    }
    if (hurried && battleReport_->GetBattleResult().heroesWon) return;
    // With the last view gone, the stack brings the HUD back.
    ViewStack::Instance()->CloseMenuIfShowing(GetObject());
}

}  // namespace tolvane
