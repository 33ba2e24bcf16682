/*
 * Runs the chest shop: its tabs, its snapping scroll and the particles of the chest in view, plus
 * the button that opens it. A tap on a tab goes through ShowChest, which lights the tab and starts
 * the scroll; when the scroll reports a slide to a point, that point is turned back into a chest
 * type and both particles and tabs follow it. currentChest_ is the state they share, written in
 * UpdateTabs and read again when the view is enabled.
 */
#include "services/chests/chest_view.h"

#include "core/settings/settings_manager.h"
#include "core/startup/game_initializer.h"
#include "engine/canvas/controls.h"
#include "engine/render/particle_system.h"
#include "services/chests/chest.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/sticky_scroll_rect.h"
#include "world/town/castle.h"

namespace tolvane {

void ChestViewTab::OnCreate() {
    // Both sequences are built once and kept: without SetAutoKill(false) they could not be
    // replayed after finishing, and Pause holds them until a tab is chosen. Inserting at 0 makes
    // the parts change together.
    chestTabColorSequence_ = Sequence(*this);
    for (Renderer* part : std::initializer_list<Renderer*>{main, leftOrnament, rightOrnament, label}) {
        part->color = tabDisabledColor;
        chestTabColorSequence_.Insert(0, TweenColor(*part, tintColor, tabAnimationDuration));
    }
    chestTabColorSequence_.SetAutoKill(false).Pause();

    ornamentMoveSequence_ = Sequence(*this);
    for (const Image* ornament : {leftOrnament, rightOrnament}) {
        RectTransform& rect = ornament->GetRect();
        // Only x is stretched, by a quarter: ornaments at -40 and 40 move out to -50 and 50.
        ornamentMoveSequence_.Insert(
            0, TweenAnchoredPosition(rect, rect.AnchoredPosition() * Vec2(1.25f, 1), tabAnimationDuration));
    }
    ornamentMoveSequence_.SetAutoKill(false).Pause();
}

void ChestViewTab::EnableChest() {
    chestTabColorSequence_.PlayForward();
    ornamentMoveSequence_.PlayForward();
    blinkiesFX->SetActive(true);
}

void ChestViewTab::DisableChest() {
    chestTabColorSequence_.PlayBackwards();
    ornamentMoveSequence_.PlayBackwards();
    blinkiesFX->SetActive(false);
}

void ChestView::OnStart() {
    chestContainer->OnStickyScrollSlideToPoint.AddListener(this, &ChestView::OnStickyScrollSlideToPoint);
    chestViewTabs.at(ChestType::Common)->button->OnClick.AddListener(this, &ChestView::ShowCommonChest);
    chestViewTabs.at(ChestType::Epic)->button->OnClick.AddListener(this, &ChestView::ShowEpicChest);
    chestViewTabs.at(ChestType::Legendary)->button->OnClick.AddListener(this, &ChestView::ShowLegendaryChest);
    ShowCommonChest();
}

// Restarts the particles of the chest last shown. On the first opening that is Common, the initial
// value of currentChest_.
void ChestView::OnEnable() {
    SettingsManager::SetRenderIntervalFull();
    UpdateParticles(currentChest_);
}

void ChestView::OnDisable() {
    SettingsManager::SetRenderIntervalReduced();
}

void ChestView::ShowChest(ChestType type) {
    constexpr float ScrollSeconds = 0.5f;
    UpdateTabs(type);
    // The type's number is the index of its sticky point, and OnStickyScrollSlideToPoint casts the
    // index back. A new order in either place must be matched in the other. The particles are left
    // alone here; they change when the slide is reported.
    chestContainer->ScrollToPoint(chestContainer->stickyPoints.at(static_cast<std::size_t>(type)), ScrollSeconds);
}

void ChestView::UpdateRewards() {
    for (const auto& [type, chest] : chests) chest->UpdateRewards();
}

void ChestView::OnStickyScrollSlideToPoint(Vec2 point) {
    const auto type = static_cast<ChestType>(chestContainer->GetStickyPointIndexClosestToPoint(point));
    UpdateParticles(type);
    UpdateTabs(type);
}

void ChestView::UpdateTabs(ChestType type) {
    currentChest_ = type;
    // Each tab is told its state, not just the two that change, so the outcome does not depend on
    // which one was lit before.
    for (const auto& [own, tab] : chestViewTabs) own == type ? tab->EnableChest() : tab->DisableChest();
}

void ChestView::UpdateParticles(ChestType type) {
    for (const auto& [own, system] : particles) own == type ? system->Play() : system->Stop();
}

void ChestButton::OnCreate() {
    // The button hides itself in UpdateButton, so it relies on this listener to hear of the
    // upgrade that brings it back. The first check waits for the game's initialization, when the
    // castle's level can be read.
    Castle::Instance()->onBuildingUpgraded.AddListener(this, &ChestButton::UpdateButton);
    GetObject().Get<Button>()->OnClick.AddListener(
        this, [] { ViewStack::Instance()->OpenMenu(ChestView::Instance()->GetObject()); });
    GameInitializer::Instance()->RunOnInitialized(this, &ChestButton::UpdateButton);
}

void ChestButton::UpdateButton() {
    SetActive(Castle::Instance()->BuildingLevel() > 1);
}

}  // namespace tolvane
