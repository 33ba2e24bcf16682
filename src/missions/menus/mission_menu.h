#pragma once

#include <memory>
#include <string>

#include "core/foundation/static_reference.h"
#include "engine/canvas/image.h"
#include "engine/time/date_time.h"
#include "ui/navigation/location_menu.h"

namespace tolvane {

class Enemy;
class MissionLocation;
enum class EnemyID : int;
enum class PrefabID : int;

/// The menu of the selected mission: its enemies, the attack button that leads to MissionView, and what stands in the
/// way. A singleton on the menu stack, which the mission fills.
class MissionMenu : public LocationMenu, public SceneSingleton<MissionMenu> {
public:
    Handle<ScrollView> enemyCardScroll;
    Handle<SceneObject> enemyCardContainer;
    Handle<Button> attackButton;
    Handle<Text> attackButtonText;
    /// A sword, or a chest where there is nobody to fight.
    Handle<Image> attackButtonIcon;
    Handle<SceneObject> requirementsTextObject;
    Handle<Text> requirementsText;
    Handle<SceneObject> heroesOnTheWayText;
    Handle<SceneObject> timerObject;
    Handle<Text> timerText;

    void SetLocation(Location* location) override;
    void UpdateMenu() override;
    bool IsFullyUpgraded() const override { return false; }
    void UpdateFullyUpgradedLabel() override {}

    void ClearEnemiesList();
    void AddEnemyInstance(const std::shared_ptr<Enemy>& enemy);
    void AddEnemy(EnemyID id, int amount);
    void AddMysteryCard();
    /// Back to the first card.
    void UpdateEnemyScroll();
    void SetAttackButton(bool visible, bool usable, const std::string& text);
    void SetRequirementsText(bool shown, const std::string& text);
    void SetHeroesOnTheWayTextActive(bool active);

    void SetTimerPreview(TimeSpan time);
    /// Follows the countdown of the regenerating mission that is shown.
    void StartTimer();
    void StopTimer();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupListeners() override;
    void RemoveListeners() override;

private:
    MissionLocation* Mission() const;
    SceneObject& AddCard(PrefabID id);
    Routine Countdown();

    RoutineHandle timerRoutine_;
};

SceneObject& MissionMenuLayout();
SceneObject& MysteryCardTemplate();

}  // namespace tolvane
