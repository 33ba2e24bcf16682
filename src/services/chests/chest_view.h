#pragma once

#include <map>
#include <vector>

#include "core/foundation/static_reference.h"
#include "engine/time/tween.h"
#include "services/chests/chest_type.h"

namespace tolvane {

class Chest;
class StickyScrollRect;

/// The tab of one chest. While it is the active one it lights up and sparkles, and its ornaments move apart.
class ChestViewTab : public Component {
public:
    Handle<Button> button;
    Handle<Text> label;
    Handle<Image> main;
    Handle<Image> leftOrnament;
    Handle<Image> rightOrnament;
    Handle<SceneObject> blinkiesFX;
    Color tabDisabledColor;
    Color tintColor;
    float tabAnimationDuration = 0.2f;

    void EnableChest();
    void DisableChest();

protected:
    void OnCreate() override;

private:
    // Played forwards and backwards.
    Tween chestTabColorSequence_;
    Tween ornamentMoveSequence_;
};

/// The shop of chests: the three side by side on a scroll that snaps, with a tab for each. It opens on the view stack,
/// and the game is drawn at the full rate while it shows.
class ChestView : public Component, public SceneSingleton<ChestView> {
public:
    /// Its sticky points are the chests, in the order of their types.
    Handle<StickyScrollRect> chestContainer;
    std::map<ChestType, Handle<Chest>> chests;
    std::map<ChestType, Handle<ChestViewTab>> chestViewTabs;
    std::map<ChestType, Handle<ParticleSystem>> particles;

    Chest& GetChest(ChestType type) const { return *chests.at(type); }
    ChestType CurrentChest() const { return currentChest_; }
    void ShowCommonChest() { ShowChest(ChestType::Common); }
    void ShowEpicChest() { ShowChest(ChestType::Epic); }
    void ShowLegendaryChest() { ShowChest(ChestType::Legendary); }
    void UpdateRewards();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowChest(ChestType type);
    void OnStickyScrollSlideToPoint(Vec2 point);
    void UpdateTabs(ChestType type);
    void UpdateParticles(ChestType type);

    ChestType currentChest_ = ChestType::Common;
};

/// The HUD's button that opens the chest view, shown once the castle is above level 1.
class ChestButton : public Component {
public:
    void UpdateButton();

protected:
    void OnCreate() override;
};

SceneObject& ChestViewLayout();
SceneObject& ChestButtonLayout();

}  // namespace tolvane
