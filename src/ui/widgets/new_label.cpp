/*
 * Places the badge, and hides it while a tutorial runs. If one is active at start, the badge is
 * hidden a frame later and shown again when the tutorial ends; otherwise no routine is started.
 */
#include "ui/widgets/new_label.h"

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/globals.h"
#include "engine/canvas/rect_transform.h"
#include "quests/tutorial/tutorial_manager.h"

namespace tolvane {

void NewLabel::Init(Vec2 anchoredPos) {
    RectTransform::Of(GetObject()).SetAnchoredPosition(anchoredPos);
}

void NewLabel::ForceDisable() {
    // Without this the pending wait would show the badge again.
    routine_.Stop();
    SetActive(false);
}

void NewLabel::OnStart() {
    if (!TutorialManager::Instance()->IsActive()) return;
    routine_ = CoroutineManager::RunNextFrame(Callback<>(this, &NewLabel::HideDuringTutorial));
}

void NewLabel::OnDestroy() {
    if (!Globals::IsQuittingOrReloading) routine_.Stop();
}

void NewLabel::HideDuringTutorial() {
    SetActive(false);
    // Replaces the finished one-frame routine in routine_, so a later Stop cancels whichever wait
    // is pending.
    routine_ = CoroutineManager::StartCoroutine(WaitUntilTutorialIsOver(this));
}

Routine NewLabel::WaitUntilTutorialIsOver(Handle<NewLabel> badge) {
    co_await Until([] { return !TutorialManager::Instance()->IsActive(); });
    // The badge may have been destroyed during the wait, hence the handle and this check.
    if (badge) badge->SetActive(true);
}

}  // namespace tolvane
