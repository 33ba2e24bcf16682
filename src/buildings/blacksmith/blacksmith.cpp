/*
 * Runs the forge as a queue of paid item levels that one coroutine works off. AddItemToForgeQueue
 * leads through StartForging to ForgeItem, which waits out the timer, has FinishForging put a
 * random item of that level among the unclaimed ones, and then calls StartForging for the next
 * level. SaveForge writes the state, the timer, the level in work, the queue and the unclaimed
 * items. Load resumes the job from them, and LoadIdle, which must come after Load, settles the
 * time spent away.
 */
#include "buildings/blacksmith/blacksmith.h"

#include <functional>

#include "buildings/blacksmith/blacksmith_menu.h"
#include "buildings/blacksmith/forge_claim_popup.h"
#include "buildings/common/countdown.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/h.h"
#include "core/saving/persistence.h"
#include "core/startup/game_initializer.h"
#include "engine/storage/save_store.h"
#include "heroes/items/item_factory.h"
#include "services/notifications/notifications_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/messages/message_handler.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

// Scheduling and cancelling must use the same ID, or the pending notification could not be
// withdrawn.
constexpr NotificationID ForgeDoneNotification{888};
constexpr float MessageSeconds = 7;

double ForgeTime(int itemLevel) {
    return GameBalancer::Instance()->GetForgeTime(itemLevel);
}

/// A saved job of a level without items could never end, and would fail every start from then on.
bool CanBeForged(int itemLevel) {
    return !ItemFactory::GetAllItemsOfLevel(itemLevel).empty();
}

}  // namespace

void Blacksmith::OnAwake() {
    PurchasableBuilding::OnAwake();
    locationMenu = BlacksmithMenu::Instance();
    // SetForgeSliderActive uses the bar unchecked, so the bar must exist before a job starts or
    // ends.
    SpawnForgeSlider();
    GameInitializer::Instance()->RunOnInitialized(this, &Blacksmith::UpdateFloatingIconPositions);
}

void Blacksmith::OnPurchased() {
    PurchasableBuilding::OnPurchased();
    UpdateFloatingIcon();
}

std::string Blacksmith::GetUpgradeDescription() const {
    return Localization::TranslateOutline("Blacksmith/UpgradeDescription");
}

void Blacksmith::SetForgeState(ForgeState state) {
    forgeState_ = state;
    OnStateChanged.Invoke();
}

void Blacksmith::AddItemToForgeQueue(int itemLevel) {
    forgeQueue_.push_back(itemLevel);
    StartForging();
}

// The queue must not be empty, since front() of an empty deque is undefined. Both callers check
// first.
int Blacksmith::TakeQueuedLevel() {
    const int itemLevel = forgeQueue_.front();
    forgeQueue_.pop_front();
    return itemLevel;
}

// Does nothing while a job runs. A level queued meanwhile waits until ForgeItem calls this again
// at its end.
void Blacksmith::StartForging() {
    if (IsForging() || forgeQueue_.empty()) return;
    const int itemLevel = TakeQueuedLevel();
    AudioManager::Instance()->PlayOneShot(ClipType::Blacksmith);
    StartForgeRoutine(ForgeTime(itemLevel), itemLevel);
}

void Blacksmith::StartForgeRoutine(double seconds, int itemLevel) {
    // Two routines would tick the same timer and finish two items, so the old one goes first.
    StopForgeRoutine();
    forgeRoutine_ = CoroutineManager::StartCoroutine(ForgeItem(seconds, itemLevel));
}

Routine Blacksmith::ForgeItem(double secondsToForgeItem, int itemLevel) {
    forgeTimer_.SetTimer(secondsToForgeItem, 0);
    SetForgeState(ForgeState::Forging);
    currentlyForgingItemLevel_ = itemLevel;
    UpdateFloatingIcon();
    // The bar reads the timer and the level in work as it starts, so both must be set by now.
    SetForgeSliderActive(true);
    co_await RunDown(forgeTimer_);
    FinishForging(itemLevel, true);
    // Comes last, because with a level waiting StartForgeRoutine stops the very routine this runs
    // in before it starts the next.
    StartForging();
}

// The item is stored before the events are raised, so listeners already find it among the
// unclaimed ones. The forge must be idle on return, or StartForging would refuse the next level.
void Blacksmith::FinishForging(int itemLevel, bool showMessage) {
    const std::shared_ptr<Item> item = ItemFactory::GetRandomItemCopy(itemLevel);
    forgedItems_.push_back(item);
    OnForgedItemsCountChanged.Invoke();
    OnForgeFinished.Invoke(*item);
    BecomeIdle();
    if (showMessage) {
        MessageHandler::ShowMessage(Localization::Translate("Blacksmith/Messages/FinishedForging"), MessageType::Normal,
                                    MessageLocation::TopLeft, MessageSeconds, &GetObject());
    }
}

// The queue stays as it is. Its levels wait until StartForging is called again.
void Blacksmith::StopForging() {
    StopForgeRoutine();
    BecomeIdle();
}

void Blacksmith::BecomeIdle() {
    currentlyForgingItemLevel_ = 0;
    SetForgeState(ForgeState::Idle);
    SetForgeSliderActive(false);
    UpdateFloatingIcon();
}

std::shared_ptr<Item> Blacksmith::GetForgedItem() const {
    return HasUnclaimedItems() ? forgedItems_.front() : nullptr;
}

void Blacksmith::ClaimForgedItem() {
    if (const std::shared_ptr<Item> item = GetForgedItem()) {
        Castle::Instance()->ItemInventory.push_back(item);
        forgedItems_.pop_front();
        OnForgedItemsCountChanged.Invoke();
        PrefabManager::Instance()
            ->SpawnPrefab<ForgeClaimPopup>(PrefabID::ForgeClaimPopup, &ViewStack::Instance()->GetObject())
            ->Init(*item);
        // Saved once the item has changed hands, so that the save holds it in the inventory and no
        // longer in the forge.
        Persistence::Instance()->Save();
    }
    UpdateFloatingIcon();
}

// Announces the end of the job in work. Levels still in the queue are not counted.
void Blacksmith::ScheduleForgeDoneNotification() {
    if (!IsForging()) return;
    // The desktop would show our font tags as they stand.
    const auto plain = [](std::string_view term) { return Localization::Translate(term, {}, false, {}, true); };
    NotificationsManager::SendNotification(NotificationChannel::Blacksmith, plain("Locations/Names/Blacksmith"),
                                           plain("Blacksmith/Messages/FinishedForging"),
                                           H::DeviceNow() + forgeTimer_.GetTimeLeft(), ForgeDoneNotification);
}

void Blacksmith::UnscheduleForgeDoneNotification() {
    NotificationsManager::CancelNotification(ForgeDoneNotification);
}

void Blacksmith::Save(SaveSettings& settings) {
    PurchasableBuilding::Save(settings);
    SaveForge(settings);
}

void Blacksmith::SaveNewGamePlus(SaveSettings& settings) {
    PurchasableBuilding::SaveNewGamePlus(settings);
    SaveForge(settings);
}

// Shared by both kinds of save, so the job, the queue and the unclaimed items carry over into a
// new game plus.
void Blacksmith::SaveForge(SaveSettings& settings) const {
    std::vector<int> itemIDs;
    itemIDs.reserve(forgedItems_.size());
    for (const auto& item : forgedItems_) itemIDs.push_back(item->ItemID());
    settings.Write(MakeKey("ForgeState"), forgeState_);
    settings.Write(MakeKey("ForgeTimeLeft"), forgeTimer_.SecondsLeft());
    settings.Write(MakeKey("CurrentlyForgingItemLevel"), currentlyForgingItemLevel_);
    settings.Write(MakeKey("ForgeQueue"), forgeQueue_);
    settings.Write(MakeKey("ForgedItems"), itemIDs);
}

void Blacksmith::Load(SaveSettings& settings) {
    PurchasableBuilding::Load(settings);
    // A job from before the load would otherwise go on and finish into the loaded state.
    StopForgeRoutine();
    SetForgeState(settings.Read(MakeKey("ForgeState"), ForgeState::Idle));
    const ItemFactory::Items items =
        ItemFactory::CreateSavedItems(settings.Read(MakeKey("ForgedItems"), std::vector<int>{}));
    forgedItems_.assign(items.begin(), items.end());
    forgeQueue_ = settings.Read(MakeKey("ForgeQueue"), std::deque<int>{});
    std::erase_if(forgeQueue_, std::not_fn(CanBeForged));
    const int itemLevel = settings.Read(MakeKey("CurrentlyForgingItemLevel"), 1);
    if (IsForging() && CanBeForged(itemLevel)) {
        // The saved seconds become the whole length of the new timer. UpdateSlider works out from
        // the level's full time how much was done before.
        StartForgeRoutine(settings.Read(MakeKey("ForgeTimeLeft"), ForgeTime(itemLevel)), itemLevel);
    } else if (IsForging()) {
        SetForgeState(ForgeState::Idle);
    }
    if (HasBeenPurchased()) UpdateFloatingIcon();
}

void Blacksmith::LoadIdle(TimeSpan elapsed) {
    PurchasableBuilding::LoadIdle(elapsed);
    if (!IsForging()) return;
    StopForgeRoutine();
    int itemLevel = currentlyForgingItemLevel_;
    // Below zero, this is the time left over for the queue. With 100 s to go, 250 s away and a
    // queued level of 200 s, it is -150: the first item is finished, and the second resumes with
    // -150 + 200 = 50 s left.
    double secondsLeft = forgeTimer_.SecondsLeft() - elapsed.TotalSeconds();
    // Each further round takes a level from the queue, so the loop ends even if forging takes no
    // time. The message is shown for the first item alone, while the events are raised for each.
    for (bool first = true; secondsLeft <= 0; first = false) {
        FinishForging(itemLevel, first);
        if (forgeQueue_.empty()) return;
        itemLevel = TakeQueuedLevel();
        secondsLeft += ForgeTime(itemLevel);
    }
    StartForgeRoutine(secondsLeft, itemLevel);
}

}  // namespace tolvane
