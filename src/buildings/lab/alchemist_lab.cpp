/*
 * Turns the list of skills into totals for the rest of the game, and passes saving, loading and
 * idle time on to the skills. Bonuses are not cached: each getter walks the list again, so a skill
 * counts from the moment it is researched. The map slider runs in a routine of its own, which
 * shares the skill's timer. LoadIdle moves research on only after Load, because Load is what
 * starts the timer again.
 */
#include "buildings/lab/alchemist_lab.h"

#include <algorithm>

#include "buildings/common/countdown.h"
#include "buildings/common/town_menus.h"
#include "buildings/lab/alchemist_lab_button.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/lab/alchemist_lab_skill_ui.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "engine/storage/save_store.h"
#include "ui/localization/localization.h"
#include "ui/widgets/slider_helper.h"

namespace tolvane {

namespace {

// Visits the researched skills of one class; a skill that is bought but still in research is
// passed over. The static_cast relies on the kind test before it, so each skill class needs a Kind
// that no other class reports.
template <class Skill, class Visit>
void ForEachResearched(const std::vector<Handle<AlchemistLabSkill>>& skills, Visit visit) {
    for (const Handle<AlchemistLabSkill>& skill : skills) {
        if (skill->Researched() && skill->SkillType() == Skill::Kind) visit(static_cast<const Skill&>(*skill));
    }
}

}  // namespace

void AlchemistLab::OnAwake() {
    PurchasableBuilding::OnAwake();
    locationMenu = AlchemistLabMenu::Instance();
}

void AlchemistLab::OnEnable() {
    PurchasableBuilding::OnEnable();
    AlchemistLabButton::Instance()->SetActive(true);
}

void AlchemistLab::OnDisable() {
    PurchasableBuilding::OnDisable();
    if (!Globals::IsQuittingOrReloading) AlchemistLabButton::Instance()->SetActive(false);
}

void AlchemistLab::OnPurchased() {
    PurchasableBuilding::OnPurchased();
    AlchemistLabButton::Instance()->AddNewLabel();
}

std::string AlchemistLab::GetUpgradeDescription() const {
    return Localization::TranslateOutline("AlchemistLab/UpgradeDescription");
}

// Null for an unknown ID, which the migration relies on to skip it.
AlchemistLabSkill* AlchemistLab::GetSkillFromID(int id) const {
    const auto found = std::ranges::find(skills, id, &AlchemistLabSkill::ID);
    return found != skills.end() ? found->Get() : nullptr;
}

AlchemistLabSkill* AlchemistLab::GetResearchingSkill() const {
    const auto found = std::ranges::find_if(skills, &AlchemistLabSkill::IsResearching);
    return found != skills.end() ? found->Get() : nullptr;
}

int AlchemistLab::CountResearchedSkills() const {
    return static_cast<int>(std::ranges::count_if(skills, &AlchemistLabSkill::Researched));
}

// Also true when the list is empty.
bool AlchemistLab::AreAllSkillsResearched() const {
    return std::ranges::all_of(skills, &AlchemistLabSkill::Researched);
}

int AlchemistLab::GetExtraHealth() const {
    int sum = 0;
    ForEachResearched<AlchemistLabSkillHeroHealth>(
        skills, [&](const auto& skill) { sum = SaturatingAdd(sum, skill.GetExtraHealth()); });
    return sum;
}

float AlchemistLab::GetExtraSpeed(float baseSpeed) const {
    float sum = 0;
    ForEachResearched<AlchemistLabSkillHeroMovement>(skills,
                                                     [&](const auto& skill) { sum += skill.GetExtraSpeed(baseSpeed); });
    return sum;
}

int AlchemistLab::GetMaxIdleHours() const {
    int most = 0;
    ForEachResearched<AlchemistLabSkillIdle>(
        skills, [&](const auto& skill) { most = std::max(most, skill.GetMaxIdleHours()); });
    return most;
}

// Every skill works from the same base, so bonuses add up and do not compound: 0.1 and 0.25 on a
// base of 200 give 20 + 50 = 70, not 75. SaturatingAdd holds the sum at the type's limit instead
// of overflowing.
std::int64_t AlchemistLab::GetExtraResources(ResourceType resourceType, std::int64_t baseResources) const {
    std::int64_t sum = 0;
    ForEachResearched<AlchemistLabSkillResourceLocation>(skills, [&](const auto& skill) {
        if (skill.resourceType == resourceType) sum = SaturatingAdd(sum, skill.GetExtraResources(baseResources));
    });
    return sum;
}

void AlchemistLab::StartResearchSlider(std::shared_ptr<const TickTimer> timer) {
    StopResearchSlider();
    researchSliderRoutine_ = CoroutineManager::StartCoroutine(UpdateResearchSlider(std::move(timer)));
}

// Stops the routine before destroying the slider, so that no countdown goes on writing to a
// destroyed object. It may be called when there is no slider.
void AlchemistLab::StopResearchSlider() {
    researchSliderRoutine_.Stop();
    if (researchSlider_) researchSlider_->GetObject().Destroy();
    researchSlider_ = nullptr;
}

// Takes its own share of the timer because the skill drops its pointer when research ends, while
// the countdown may still read it.
Routine AlchemistLab::UpdateResearchSlider(std::shared_ptr<const TickTimer> timer) {
    researchSlider_ = PrefabManager::Instance()->SpawnPrefab<SliderHelper>(PrefabID::WorldSlider, &GetObject());
    RepositionResearchSlider();
    co_await ShowCountdown(researchSlider_, *timer);
    StopResearchSlider();
}

void AlchemistLab::UpdateBuildingFX() {
    // The base class goes first, so the slider is placed by the bounds that its update leaves.
    PurchasableBuilding::UpdateBuildingFX();
    RepositionResearchSlider();
}

void AlchemistLab::RepositionResearchSlider() {
    if (!researchSlider_) return;
    const Rect bounds = GetMainSpriteBounds();
    researchSlider_->GetObject().SetPosition(Vec2(bounds.Center().x, bounds.min.y));
}

void AlchemistLab::Save(SaveSettings& settings) {
    PurchasableBuilding::Save(settings);
    for (const auto& skill : skills) skill->Save(settings);
}

void AlchemistLab::SaveNewGamePlus(SaveSettings& settings) {
    PurchasableBuilding::SaveNewGamePlus(settings);
    for (const auto& skill : skills) skill->Save(settings);
}

void AlchemistLab::Load(SaveSettings& settings) {
    for (const auto& skill : skills) skill->Load(settings);
    // Comes after the skills' own Load, which sets NewLabelShown to false where its key is missing
    // and would wipe what is taken over here.
    MigrateLegacySkills(settings);
    PurchasableBuilding::Load(settings);
}

/// Research once took no time, so whatever an older save has bought counts as finished.
void AlchemistLab::MigrateLegacySkills(SaveSettings& settings) {
    const std::string purchasedKey = MakeKey("PurchasedSkills");
    const std::string shownKey = MakeKey("ShownSkills");
    if (!settings.KeyExists(purchasedKey)) return;
    for (const auto& [id, shown] : settings.Read(shownKey, std::map<int, bool>{})) {
        if (AlchemistLabSkill* skill = GetSkillFromID(id)) skill->UI().NewLabelShown = shown;
    }
    for (const int id : settings.Read(purchasedKey, std::vector<int>{})) {
        if (AlchemistLabSkill* skill = GetSkillFromID(id)) {
            // True marks both steps as old news, so no quest event or message follows.
            skill->SkillPurchased(true);
            skill->SkillResearched(true);
        }
    }
    // With the keys gone the migration does not run again; from the next save on, the skills keep
    // this state under their own keys.
    settings.DeleteKey(purchasedKey);
    settings.DeleteKey(shownKey);
}

void AlchemistLab::LoadIdle(TimeSpan elapsed) {
    PurchasableBuilding::LoadIdle(elapsed);
    for (const auto& skill : skills) skill->LoadIdle(elapsed);
}

}  // namespace tolvane
