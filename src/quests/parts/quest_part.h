#pragma once

#include <string>
#include <string_view>

#include "core/foundation/optional.h"
#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/time/date_time.h"
#include "ui/localization/localization.h"

namespace tolvane {

enum class QuestID : int;

/// One condition of a quest, shown as one line of its description. Its quest owns it, and has it listen to the game
/// from the quest's start to its finish. The index that keys and terms take is the part's place in its quest.
class QuestPart : public Object {
public:
    Event<> OnUpdated;
    /// Raised again by every further deed, for as long as the part listens.
    Event<> OnFinished;

    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
    /// Answers at any time, listening or not.
    virtual bool IsFinished() const = 0;
    virtual void OnPartFinished() { OnFinished.Invoke(); }

    // Points on the map.
    virtual Optional<Vec2> GetAccurateLocation() const { return {}; }
    virtual Optional<Vec2> GetCenterOfLocations() const { return {}; }

    virtual int GetStep() const { return 0; }
    virtual int GetSteps() const { return 0; }
    /// Placeholders of the description besides STEP and STEPS.
    virtual Localization::Parameters GetParameters() const { return {}; }

    virtual void Save(QuestID questID, int partIndex, SaveSettings& settings) const {}
    virtual void Load(QuestID questID, int partIndex, SaveSettings& settings) {}
    virtual void LoadIdle(TimeSpan elapsed) {}

    void CheckFinished();
    Localization::Parameters GetParams() const;
    std::string FormatDescription(QuestID questID, int partIndex, bool useOutline) const;
    static std::string DescriptionTerm(QuestID questID, int partIndex);
    static std::string MakeKey(QuestID questID, int partIndex, std::string_view key);

protected:
    /// What follows every change that concerns the part.
    void ReportProgress();
};

}  // namespace tolvane
