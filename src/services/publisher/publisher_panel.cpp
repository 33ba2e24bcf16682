/*
 * Closes a publisher window from its button, the back button or a countdown, all of which end in
 * Close.
 */
#include "services/publisher/publisher_panel.h"

#include "engine/canvas/controls.h"
#include "engine/time/frame_time.h"
#include "ui/navigation/back_input.h"

namespace tolvane {

void PublisherPanel::OnCreate() {
    closeButton->OnClick.AddListener(this, &PublisherPanel::Close);
    BackInput::Instance()->AddListener(this, &PublisherPanel::Close);
}

void PublisherPanel::OnDisable() {
    if (BackInput* back = BackInput::Instance()) back->RemoveListener(this, &PublisherPanel::Close);
}

void PublisherPanel::CloseAfter(float seconds, std::function<void()> onTimeUp) {
    StartRoutine(Count(seconds, std::move(onTimeUp)));
}

Routine PublisherPanel::Count(float seconds, std::function<void()> onTimeUp) {
    // With 5 seconds, the bar stands at 0.5 after 2.5. A length of 0 skips the loop, and so the
    // division.
    for (float shown = 0; shown < seconds; shown += Time::DeltaTime()) {
        progress->SetValue(shown / seconds);
        co_await NextFrame();
    }
    // This must precede Close, which stops the routine it is called from. An early Close stops the
    // count before it gets here.
    onTimeUp();
    Close();
}

void PublisherPanel::Close() {
    StopAllRoutines();
    GetObject().Destroy();
}

}  // namespace tolvane
