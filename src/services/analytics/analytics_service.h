#pragma once

#include <string>
#include <vector>

namespace tolvane {

struct AnalyticsEvent {
    enum class Kind { Design, ProgressionComplete };

    Kind kind = Kind::Design;
    std::string id;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Where analytics events go. It is started once, at launch.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// The service that the program has provided, or else a LocalAnalytics.
    static AnalyticsService& Instance();

    virtual void Start() = 0;
    virtual void Send(AnalyticsEvent event) = 0;
};

/// Keeps the events of this run in memory. Nothing leaves the machine.
class LocalAnalytics final : public AnalyticsService {
public:
    void Start() override { started_ = true; }
    /// Events sent before the start are dropped.
    void Send(AnalyticsEvent event) override;
    const std::vector<AnalyticsEvent>& Events() const { return events_; }

private:
    std::vector<AnalyticsEvent> events_;
    bool started_ = false;
};

}  // namespace tolvane
