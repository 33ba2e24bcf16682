#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/foundation/static_reference.h"
#include "core/time/tick_timer.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

class FloatingBuildingIcon;
class Item;
class SliderHelper;

enum class ForgeState : int { Idle, Forging };

using ForgeFinished = Event<Item&>;

/// Forges one random item of a paid level at a time, also while the game is closed; finished items wait here until they
/// are claimed. On the map it shows a state icon and, while forging, the time left.
class Blacksmith : public PurchasableBuilding, public SceneSingleton<Blacksmith> {
public:
    // The faces of the state icon, by sprite name.
    std::string floatingSpriteIdle = "icons/forge";
    std::string floatingSpriteForging = "icons/clock";
    std::string floatingSpriteUnclaimed = "icons/exclamation";

    /// Raised whenever the state is set, changed or not.
    Event<> OnStateChanged;
    Event<> OnForgedItemsCountChanged;
    ForgeFinished OnForgeFinished;

    ForgeState GetForgeState() const { return forgeState_; }
    const TickTimer& ForgeTimer() const { return forgeTimer_; }
    void AddItemToForgeQueue(int itemLevel);
    /// Starts the oldest queued level, when the forge is idle.
    void StartForging();
    /// Drops the item in the forge without a refund.
    void StopForging();
    void StopForgeRoutine() { forgeRoutine_.Stop(); }

    bool HasUnclaimedItems() const { return !forgedItems_.empty(); }
    /// The oldest unclaimed item, or null.
    std::shared_ptr<Item> GetForgedItem() const;
    void ClaimForgedItem();

    void ScheduleForgeDoneNotification();
    void UnscheduleForgeDoneNotification();

    std::string GetUpgradeDescription() const override;
    void Save(SaveSettings& settings) override;
    void SaveNewGamePlus(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;

protected:
    void OnAwake() override;
    void OnPurchased() override;
    void UpdateBuildingFX() override;
    void SetUpgradeIcon(bool active) override;
    void UpdateUpgradeIconPosition() override;

private:
    bool IsForging() const { return forgeState_ == ForgeState::Forging; }
    void SetForgeState(ForgeState state);
    int TakeQueuedLevel();
    void StartForgeRoutine(double seconds, int itemLevel);
    Routine ForgeItem(double secondsToForgeItem, int itemLevel);
    void FinishForging(int itemLevel, bool showMessage);
    void BecomeIdle();
    void SaveForge(SaveSettings& settings) const;

    // What it shows on the map, in blacksmith_signs.cpp.
    void SpawnForgeSlider();
    void SetForgeSliderActive(bool active);

    Routine UpdateSlider();
    void RepositionForgeSlider();
    void SpawnFloatingIcon();
    void UpdateFloatingIcon();
    void UpdateFloatingIconPositions();

    ForgeState forgeState_ = ForgeState::Idle;
    TickTimer forgeTimer_{0};
    RoutineHandle forgeRoutine_;
    /// Item levels that are paid for, oldest first.
    std::deque<int> forgeQueue_;
    int currentlyForgingItemLevel_ = 0;
    std::deque<std::shared_ptr<Item>> forgedItems_;

    Handle<SliderHelper> forgeSlider_;
    RoutineHandle forgeSliderRoutine_;
    Handle<FloatingBuildingIcon> forgeIcon_;
    Handle<SceneObject> blacksmithForging_;
};

}  // namespace tolvane
