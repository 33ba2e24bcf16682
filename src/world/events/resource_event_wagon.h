#pragma once

#include "core/time/tick_timer.h"
#include "world/events/resource_event.h"

namespace tolvane {

enum class AdType : int;

/// An event that runs for a while after its bubble has gone.
class ResourceEventTimed : public ResourceEvent {
public:
    /// Seconds.
    float duration = 0;

    const TickTimer& GetTimer() const { return timer_; }
    virtual std::string GetEffectName() const = 0;
    virtual std::string GetEffectDescription() const = 0;
    void StartEvent() override;

private:
    static Routine CountDown(Handle<ResourceEventTimed> event);

    TickTimer timer_{0};
};

/// Makes every wagon faster and fuller while it runs.
class ResourceEventWagon : public ResourceEventTimed {
public:
    /// What it adds, as a share of the base: 1 doubles.
    float WagonSpeedMultiplier = 0;
    float WagonResourceMultiplier = 0;

    float GetExtraWagonSpeed(float baseSpeed) const { return WagonSpeedMultiplier * baseSpeed; }
    std::int64_t GetExtraWagonResources(std::int64_t baseResources) const;
    virtual bool IsSuper() const { return false; }
    std::string GetEffectName() const override;
    std::string GetEffectDescription() const override;
    /// The text for a boost by these whole factors.
    static std::string Describe(float speed, float resources);

protected:
    void Setup() override;
    ClipType GetClipType() const override;
};

/// A stronger boost, earned by watching an ad. Its bubble stays hidden while there is no ad to show.
class ResourceEventSuperWagon final : public ResourceEventWagon {
public:
    bool IsSuper() const override { return true; }
    std::string GetEffectName() const override;
    void OnEventClicked() override;

protected:
    void OnCreate() override;
    void Setup() override;

private:
    void OnAdReady(AdType adType);
    void OnAdComplete() { StartEvent(); }
};

/// The strongest boost, a prize from a chest. It starts by itself.
class ResourceEventSuperChestWagon final : public ResourceEventWagon {
public:
    bool IsSuper() const override { return true; }
    std::string GetEffectName() const override;

protected:
    void Setup() override;
};

}  // namespace tolvane
