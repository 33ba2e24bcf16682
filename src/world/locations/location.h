#pragma once

#include <string>
#include <vector>

#include "core/saving/persistent.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "world/locations/location_id.h"
#include "world/locations/location_type.h"

namespace tolvane {

class BalancingRow;
class FloatingBuildingIcon;
class LocationMenu;
class MissionLocation;
class PointerClick;
class TravelingHeroes;

/// A place on the world map. It registers with the LocationManager, turns taps into selection, keeps its lock state and
/// the parties that are coming or present, and saves under keys made from its id. The scene owns it.
class Location : public Component, public IPersistent {
public:
    using Parties = std::vector<Handle<TravelingHeroes>>;

    LocationID locationID = LocationID::None;
    LocationType locationType = LocationType::None;
    Handle<SpriteRenderer> mainSprite;
    std::vector<Handle<SpriteRenderer>> sprites;
    /// The selection pulse goes between these two.
    Color startColor;
    Color endColor{0.7f, 0.7f, 0.7f, 1};
    float tweenTime = 0.7f;
    /// The object's own when left empty.
    Handle<PointerClick> pointerClickComponent;
    std::vector<Handle<MissionLocation>> lockingMissions;
    bool FogOfWarUnlocked = false;
    bool disableClickIndicator = false;
    Vec3 overrideDefaultClickIndicatorLocalPosition{0, 0, 0};
    std::string defaultClickIndicatorSprite = "icons/enemy";
    Handle<LocationMenu> locationMenu;

    LocationID GetLocationID() const { return locationID; }
    LocationType GetLocationType() const { return locationType; }
    std::string LocationName() const;
    virtual std::string GetLabel() const { return LocationName(); }
    virtual int GetLevel() const { return 1; }
    virtual bool IsUnlockedForQuest(int prerequisite) const { return true; }
    virtual void LoadBalancing(const std::vector<BalancingRow>& rows) {}

    bool Unlocked() const { return unlocked_; }
    /// Unlocks if the fog has lifted and no locking mission is pending, and otherwise stays locked.
    void Unlock();
    void Lock();
    /// A beaten mission still counts while its battle is being replayed.
    int GetUnbeatenLockingMissions() const;

    /// What a tap does.
    virtual void SelectLocation();
    void DeselectLocation();
    virtual void OnLocationSelected();
    virtual void OnLocationDeselected();

    virtual void SetClickIndicator(bool force) {}
    virtual void RemoveClickIndicator();
    Handle<FloatingBuildingIcon> ClickIndicator() const { return clickIndicator; }

    Rect GetMainSpriteBounds() const;
    Vec2 GetMainSpriteBoundsCenter() const { return GetMainSpriteBounds().Center(); }
    Rect GetSpritesBounds() const;
    Vec2 GetSpritesBoundsCenter() const { return GetSpritesBounds().Center(); }

    const Parties& GetTravelingHeroes() const { return travelingHeroes; }
    virtual void AddHeroesTravelingToLocation(TravelingHeroes& party);
    virtual void SetHeroesArrivedAtLocation(TravelingHeroes& party);
    /// Arrival without OnHeroesArrivedAtLocation.
    void SetHeroesAtLocationSilent(TravelingHeroes& party);
    /// Sends the party home.
    void OnHeroesLeaveLocation(TravelingHeroes& party);
    void RemoveHeroesTavelingToOrAtLocation(TravelingHeroes& party);

    Guid GetID() const override;
    LocationType GetSaveCategory() const override { return locationType; }
    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override;

protected:
    void OnCreate() final;
    void OnStart() override { SetClickIndicator(false); }
    /// The end of creation, once the location is registered and wired.
    virtual void OnAwake() {}
    virtual void OnUnlock() {}
    virtual void OnHeroesArrivedAtLocation(TravelingHeroes& party) {}
    virtual void OpenLocationMenu();
    virtual void CloseLocationMenu();

    virtual std::string GetClickIndicatorSprite() const { return defaultClickIndicatorSprite; }
    virtual Vec3 GetClickIndicatorSize() const { return {1.35f, 1.35f, 0}; }
    void TweenClickIndicatorYoyo();
    void TweenClickIndicatorToNormal();

    virtual void PopulateSprites(SceneObject& root);
    virtual void RefitCollider();
    /// Shows `looks[index]` on the root's picture, or the last look for an index outside the list. False, with nothing
    /// changed, when there is no such picture.
    bool ShowLook(SceneObject& root, const std::vector<std::string>& looks, int index);

    virtual void TweenMainYoyo();
    virtual void TweenAllYoyo();
    virtual void TweenMainToNormal();
    virtual void TweenAllToNormal();
    virtual void KillTweens();

    Handle<FloatingBuildingIcon> clickIndicator;
    Handle<BoxCollider> boxCollider;
    Parties travelingHeroes;
    Parties heroesAtLocation;

private:
    void Pulse(SpriteRenderer& sprite);

    std::vector<Tween> tweens_;
    bool unlocked_ = false;
};

}  // namespace tolvane
