/*
 * Shows the time left on a small map marker, and formats the text again only when the whole second
 * differs from the last one shown.
 */
#include "missions/locations/world_timer.h"

#include "core/helpers/text_extensions.h"
#include "core/time/time_span_extensions.h"
#include "ui/layout/kit.h"

namespace tolvane {

void WorldTimer::SetText(const std::string& text) {
    TextExtensions::SetLocText(*timerText, text);
}

void WorldTimer::SetTime(TimeSpan timeLeft) {
    const auto seconds = SaturatingCast<std::int64_t>(timeLeft.TotalSeconds());
    // The exchange stores the new second and hands back the old one, so frequent calls within one
    // second end here. The start value of -1 lets a first call with zero seconds through.
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    SetText(TimeSpanExtensions::ToString(timeLeft, TimeSpanExtensions::TimeUnit::Minute));
}

SceneObject& WorldTimerTemplate() {
    SceneObject& root = SceneObject::Create("WorldTimer");
    auto& timer = root.Add<WorldTimer>();
    // It hangs just below the spot, where a marker may stand as well.
    // clang-format off
    MapCanvas(SortingLayer::Markers, {
        Row({
            Picture("icons/clock", 36),
            Label(theme::Number).Bind(timer.timerText),
        }).Gap(4).Height(52).Padding({12, 0, 20, 0}).Background("ui/pill").Offset(0, -28),
    }).GetObject().SetParent(&root);
    // clang-format on
    return root;
}

}  // namespace tolvane
