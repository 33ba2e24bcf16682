/*
 * Fills the details of the lab window from the selected node and follows a running research with a
 * slider. SelectSkill rebuilds everything from the skill's current state, so calling it again for
 * the same node serves as a refresh. DeselectSkill brings back the hint, on creation and whenever
 * the window is hidden in normal play. At most one slider routine is kept, because starting one
 * stops the last.
 */
#include "buildings/lab/alchemist_lab_view.h"

#include "buildings/common/countdown.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_button.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/lab/alchemist_lab_skill_ui.h"
#include "core/foundation/globals.h"
#include "core/helpers/text_extensions.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/text.h"
#include "ui/text/sprite_text.h"
#include "ui/widgets/purchase_button.h"
#include "ui/widgets/slider_helper.h"

namespace tolvane {

namespace {

// An empty text hides its label even when `shown` is true.
void ShowText(Text& label, const std::string& text, bool shown = true) {
    TextExtensions::SetLocText(label, text);
    label.SetActive(shown && !text.empty());
}

}  // namespace

void AlchemistLabView::OnCreate() {
    DeselectSkill();
}

void AlchemistLabView::OnDisable() {
    // The lab, its button and the nodes may already be gone at this point.
    if (Globals::IsQuittingOrReloading) return;
    // Closing the window counts as having seen every badge in it, also on nodes that were never
    // tapped.
    for (const auto& skill : AlchemistLab::Instance()->skills) skill->UI().ClearNewLabel();
    AlchemistLabButton::Instance()->ClearNewLabel();
    DeselectSkill();
}

void AlchemistLabView::SetupListenersRecursive() {
    // Only skills already in the lab's list are wired, so the list must be filled before this
    // runs.
    for (const auto& skill : AlchemistLab::Instance()->skills) skill->UI().SetupListeners();
}

void AlchemistLabView::SelectSkill(AlchemistLabSkillUI& node) {
    const AlchemistLabSkill& skill = node.Skill();
    MarkSelected(&node);
    const TimeSpan researchTime = TimeSpan::FromSeconds(skill.SecondsToResearch());
    ShowText(*skillTime,
             SpriteText::WorldIconClock() + TimeSpanExtensions::ToTwoUnitString(researchTime, false, false, true),
             !skill.Researched());
    ShowText(*skillName, skill.SkillName());
    ShowText(*skillRequirements, skill.GetRequirementsString(), !skill.IsUnlocked());
    ShowText(*skillDescription, skill.Description());

    // Both lambdas hold references, so the skill and its node must live as long as the button can
    // call them. Deselecting disables the button but leaves the lambdas in place.
    upgradeButton->SetCostMethod([&skill] { return skill.GetSkillCost(); });
    upgradeButton->SetPurchaseMethod([&node] { node.PurchaseSkill(); });
    // The lab-wide check keeps a second skill from being bought while another is being researched.
    upgradeButton->ForceDisabled = !skill.IsUnlocked() || AlchemistLab::Instance()->IsResearching();
    upgradeButton->UpdateButton();

    skill.ResearchTimer() ? StartResearchSlider(skill.ResearchTimer()) : StopResearchSlider();
}

void AlchemistLabView::DeselectSkill() {
    MarkSelected(nullptr);
    for (Text* label : {skillTime, skillName, skillRequirements, skillDescription}) label->SetActive(false);
    upgradeButton->ForceDisabled = true;
    upgradeButton->UpdateButton();
    StopResearchSlider();
}

void AlchemistLabView::MarkSelected(AlchemistLabSkillUI* node) {
    // The old frame goes off before the new one goes on, so selecting the same node twice leaves
    // it marked.
    if (selected_) selected_->selectionFrame->SetActive(false);
    selected_ = node;
    if (selected_) selected_->selectionFrame->SetActive(true);
    selectionHint->SetActive(!node);
}

void AlchemistLabView::StartResearchSlider(std::shared_ptr<const TickTimer> timer) {
    // Otherwise two routines would drive one slider, and the first to finish would hide it for the
    // other.
    StopResearchSlider();
    researchSliderRoutine_ = StartRoutine(UpdateResearchSlider(std::move(timer)));
}

void AlchemistLabView::StopResearchSlider() {
    researchSliderRoutine_.Stop();
    researchSlider->SetActive(false);
}

// The timer is taken by value, so the routine shares its ownership and can still read it after the
// skill lets go of its own pointer.
Routine AlchemistLabView::UpdateResearchSlider(std::shared_ptr<const TickTimer> timer) {
    researchSlider->SetActive(true);
    co_await ShowCountdown(researchSlider, *timer);
    StopResearchSlider();
}

}  // namespace tolvane
