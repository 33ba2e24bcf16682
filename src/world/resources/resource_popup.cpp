/*
 * Turns gains of the castle's wallet into numbers that rise and fade, reusing finished popups. The
 * spawner listens while enabled, takes a popup from its pool or makes one, and starts it; when the
 * rise ends, the popup hands itself back. The pool thus holds the popups that are waiting, not
 * those in flight.
 */
#include "world/resources/resource_popup.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

constexpr float RiseSeconds = 1.3f;
constexpr float RiseHeight = 1.5f;
constexpr float FadeSeconds = 0.4f;
/// Popups take these places in turn, so that gains which come together can all be read.
constexpr Vec2 Lanes[] = {{0.4f, 0}, {0.4f, -0.7f}, {-2.8f, 0.4f}, {0.4f, -1.4f}, {-2.8f, 1.1f}};

}  // namespace

void ResourcePopup::SetResourceAmount(ResourceType type, std::int64_t amount) {
    TextExtensions::SetLocText(*resourceAmountText,
                               std::to_string(amount) + ResourceExtensions::GetSingleTextIcon(type));
}

void ResourcePopup::Activate(bool killOnComplete) {
    killOnComplete_ = killOnComplete;
    SetActive(true);
    // A reused popup still has the end state of its last flight, raised and transparent, so it is
    // reset before the tweens start.
    body->SetLocalPosition(Vec2(0, 0));
    body->SetLocalScale(0.4f);
    resourceAmountText->color.a = 1;
    TweenScale(*body, 1, 0.25f).SetEase(Ease::OutBack);
    // Starts after 0.85 seconds and ends at 1.25, just before the rise completes at 1.3 and the
    // popup is put away.
    TweenFade(*resourceAmountText, 0, FadeSeconds).SetDelay(RiseSeconds - FadeSeconds - 0.05f);
    TweenLocalMoveY(*body, RiseHeight, RiseSeconds).OnComplete(Callback<>(this, &ResourcePopup::OnComplete));
}

void ResourcePopup::OnComplete() {
    if (killOnComplete_) {
        GetObject().Destroy();
    } else {
        ReturnToSpawner();
    }
}

void ResourcePopup::ReturnToSpawner() {
    ResourcePopupSpawner::Instance()->ReturnPopup(*this);
    SetActive(false);
}

void ResourcePopupSpawner::OnEnable() {
    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &ResourcePopupSpawner::OnBalanceChanged);
}

void ResourcePopupSpawner::OnDisable() {
    if (Castle* castle = Castle::Instance()) {
        castle->Resources.RemoveListenerOnBalanceChanged(this, &ResourcePopupSpawner::OnBalanceChanged);
    }
}

void ResourcePopupSpawner::OnBalanceChanged(ResourceType type, std::int64_t, std::int64_t difference) {
    if (!Pause) SpawnPopup(type, difference);
}

void ResourcePopupSpawner::SpawnPopup(ResourceType type, std::int64_t amount) {
    // Withdrawals arrive as negative differences and show nothing.
    if (amount <= 0) return;
    if (pool_.empty()) CreateNewPopup();
    ResourcePopup& popup = *pool_.back();
    pool_.pop_back();
    popup.SetResourceAmount(type, amount);
    popup.Activate(false);
}

void ResourcePopupSpawner::CreateNewPopup() {
    // The lane is chosen once, at creation, and kept through reuse; the sixth popup made shares
    // the first one's, as 5 % 5 is 0.
    const Vec3 position = GetObject().Position() + Vec3(Lanes[spawned_++ % std::size(Lanes)], 0);
    pool_.emplace_back(PrefabManager::Instance()->SpawnPrefab<ResourcePopup>(PrefabID::ResourcePopup, position,
                                                                             GetObject().Rotation(), popupParent));
}

}  // namespace tolvane
