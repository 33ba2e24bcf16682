/*
 * Takes a skill from purchase through timed research to its bonus. PurchaseSkill pays, marks the
 * skill as bought and starts a timer; the Research routine waits for the timer and then calls
 * SkillResearched, which refreshes the nodes and tells the listeners. Load goes through the same
 * methods with their flag set to true, so that quests and messages do not hear of old progress
 * again. LoadBalancing must run before research starts, as it sets the duration. The subclasses
 * each read and word the Modifier column in their own way.
 */
#include "buildings/lab/alchemist_lab_skill.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "buildings/common/countdown.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill_ui.h"
#include "core/balancing/balancing_row.h"
#include "core/foundation/coroutine_manager.h"
#include "core/saving/persistence.h"
#include "core/time/tick_timer.h"
#include "engine/storage/save_store.h"
#include "quests/events_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/messages/message_handler.h"
#include "ui/text/sprite_text.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

constexpr float MessageSeconds = 7;

}  // namespace

// The ID has to be set before this, and one without a row throws. A RequiredID equal to the
// skill's own ID means that it needs no other skill.
void AlchemistLabSkill::LoadBalancing(const std::vector<BalancingRow>& rows) {
    const auto row = std::ranges::find(rows, id, [](const BalancingRow& candidate) { return candidate["ID"].AsInt(); });
    if (row == rows.end())
        throw std::runtime_error(fmt::format("Alchemist Lab Skill with ID {} not found in Balancing.", id));
    cost_ = (*row)["Cost"].ToLong();
    secondsToResearch_ = static_cast<float>((*row)["SecondsToResearch"].AsInt());
    requiredID_ = (*row)["RequiredID"].AsInt();
    requiredAlchemistLabLevel_ = (*row)["RequiredAlchemyLevel"].AsInt();
    LoadModifier(*row);
}

std::string AlchemistLabSkill::SkillName() const {
    return Localization::Translate(fmt::format("AlchemistLab/Skills/Names/{}", id));
}

std::string AlchemistLabSkill::DescriptionTerm() const {
    return fmt::format("AlchemistLab/Skills/Descriptions/{}", id);
}

AlchemistLabSkillUI& AlchemistLabSkill::UI() const {
    return *GetObject().Get<AlchemistLabSkillUI>();
}

// Null both for a skill without a prerequisite and for an ID the lab does not know. IsUnlocked
// tells them apart: the first is open once the lab's level suffices, the second stays locked.
AlchemistLabSkill* AlchemistLabSkill::Prerequisite() const {
    return requiredID_ == id ? nullptr : AlchemistLab::Instance()->GetSkillFromID(requiredID_);
}

bool AlchemistLabSkill::IsUnlocked() const {
    if (AlchemistLab::Instance()->BuildingLevel() < requiredAlchemistLabLevel_) return false;
    return requiredID_ == id || (Prerequisite() && Prerequisite()->Purchased());
}

std::string AlchemistLabSkill::GetRequirementsString() const {
    if (AlchemistLab::Instance()->BuildingLevel() >= requiredAlchemistLabLevel_) return {};
    return Localization::Translate("AlchemistLab/Skills/Requirement", {{"LEVEL", requiredAlchemistLabLevel_}});
}

// Empty once bought, which is also what keeps PurchaseSkill from charging twice.
Optional<ResourceAmount> AlchemistLabSkill::GetSkillCost() const {
    if (purchased_) return {};
    return ResourceAmount(ResourceType::Gold, cost_);
}

void AlchemistLabSkill::PurchaseSkill() {
    const Optional<ResourceAmount> cost = GetSkillCost();
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    SkillPurchased(false);
    StartResearchSkill(0);
    AudioManager::Instance()->PlayOneShot(ClipType::Research);
    // Saved at once, so that the payment and the started research reach the save together.
    Persistence::Instance()->Save();
}

void AlchemistLabSkill::SkillPurchased(bool alreadyPurchased) {
    purchased_ = true;
    UI().UpdateState();
    UI().OnSkillPurchased(alreadyPurchased);
}

// Begins with a full timer and moves it on: 600 seconds with 450 elapsed leave 150. Negative
// values count as 0. The timer must be in place before the routine starts, as Research reads it.
void AlchemistLabSkill::StartResearchSkill(double elapsedSeconds) {
    researchRoutine_.Stop();
    researchTimer_ = std::make_shared<TickTimer>(secondsToResearch_);
    researchTimer_->SetSecondsElapsed(std::max(0.0, elapsedSeconds));
    researchRoutine_ = CoroutineManager::StartCoroutine(Research());
    AlchemistLab::Instance()->StartResearchSlider(researchTimer_);
}

Routine AlchemistLabSkill::Research() {
    co_await RunDown(*researchTimer_);
    // From here on the null timer makes Save write 0 and LoadIdle do nothing; the lab's slider
    // still holds its own share.
    researchTimer_ = nullptr;
    SkillResearched(false);
}

void AlchemistLabSkill::SkillResearched(bool alreadyResearched) {
    AlchemistLab& lab = *AlchemistLab::Instance();
    // Set before the events, so that listeners who ask the lab for its bonuses already get this
    // one.
    researched_ = true;
    UI().UpdateState();
    for (const Handle<AlchemistLabSkill>& skill : lab.skills) {
        if (skill->RequiredID() == id) skill->UI().UpdateState();
    }
    UI().OnSkillResearched(alreadyResearched);
    lab.OnAlchemistLabSkillResearched[SkillType()].Invoke();
    if (alreadyResearched) return;
    EventsManager::Instance()->OnAlchemistSkillResearched.Invoke(*this);
    MessageHandler::ShowMessage(
        Localization::Translate("AlchemistLab/Skills/FinishedResearching", {{"NAME", SkillName()}}),
        MessageType::Normal, MessageLocation::TopLeft, MessageSeconds);
}

// ID 3 and "Purchased" give "AlchemistLabSkill:3:Purchased", so a skill whose ID changes no longer
// finds what was saved for it.
std::string AlchemistLabSkill::MakeKey(std::string_view key) const {
    return fmt::format("AlchemistLabSkill:{}:{}", id, key);
}

void AlchemistLabSkill::Save(SaveSettings& settings) const {
    settings.Write(MakeKey("Purchased"), purchased_);
    settings.Write(MakeKey("Researched"), researched_);
    settings.Write(MakeKey("ElapsedTime"), researchTimer_ ? researchTimer_->SecondsElapsed() : 0.0);
    settings.Write(MakeKey("Shown"), UI().NewLabelShown);
}

void AlchemistLabSkill::Load(SaveSettings& settings) {
    UI().NewLabelShown = settings.Read(MakeKey("Shown"), false);
    if (settings.Read(MakeKey("Purchased"), false)) SkillPurchased(true);
    if (settings.Read(MakeKey("Researched"), false)) SkillResearched(true);
    if (IsResearching()) StartResearchSkill(settings.Read(MakeKey("ElapsedTime"), 0.0));
}

// Only moves the timer on. Finishing is left to the Research routine, so a skill completed during
// an absence is announced as in play.
void AlchemistLabSkill::LoadIdle(TimeSpan elapsed) {
    if (researchTimer_) researchTimer_->Tick(elapsed.TotalSeconds());
}

void AlchemistLabSkillResourceLocation::LoadModifier(const BalancingRow& row) {
    percentIncrease_ = row["Modifier"].AsFloat();
}

// The modifier is a fraction: 0.15 reads as 15 percent.
std::string AlchemistLabSkillResourceLocation::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"PERCENT", RoundToInt(percentIncrease_ * 100)}});
}

// 0 until researched, even if bought. Each skill rounds by itself: 0.25 of 1001 is 250.25 and
// gives 250.
std::int64_t AlchemistLabSkillResourceLocation::GetExtraResources(std::int64_t baseResources) const {
    return Researched() ? RoundToLong(percentIncrease_ * static_cast<float>(baseResources)) : 0;
}

void AlchemistLabSkillIdle::LoadModifier(const BalancingRow& row) {
    maxIdleHours_ = row["Modifier"].AsInt();
}

std::string AlchemistLabSkillIdle::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"HOURS", maxIdleHours_}});
}

void AlchemistLabSkillHeroMovement::LoadModifier(const BalancingRow& row) {
    heroMovementPercentIncrease_ = row["Modifier"].AsFloat();
}

std::string AlchemistLabSkillHeroMovement::Description() const {
    return Localization::Translate(DescriptionTerm(), {{"PERCENT", RoundToInt(heroMovementPercentIncrease_ * 100)}});
}

// The same column holds whole points of health here, not a fraction.
void AlchemistLabSkillHeroHealth::LoadModifier(const BalancingRow& row) {
    heroHealthIncrease_ = row["Modifier"].AsInt();
}

std::string AlchemistLabSkillHeroHealth::Description() const {
    return Localization::Translate(DescriptionTerm(),
                                   {{"HEALTH", std::to_string(heroHealthIncrease_) + SpriteText::HP()}});
}

}  // namespace tolvane
