/*
 * Fills and drives the quest log window: its rows, the details of the selected quest and the
 * widgets that show the reward. Rows and widgets move between an active list and a pool, so a
 * hidden one is shown again before a new one is spawned. At most one row is selected, and each
 * selection first goes through UnselectQuest, which takes the claim listener off the old quest and
 * empties the reward area. When the window is enabled or the selected quest is claimed,
 * AutoSelectQuest picks the next row one frame later.
 */
#include "quests/log/quest_log_view.h"

#include "buildings/store/store_item.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "heroes/items/item_factory.h"
#include "heroes/widgets/inventory_amount_icon.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_entry.h"
#include "quests/quest/quest_manager.h"
#include "ui/navigation/view_stack.h"
#include "ui/text/icon_manager.h"
#include "ui/widgets/sticky_scroll_rect.h"

namespace tolvane {
namespace {

constexpr float ScrollSeconds = 0.5f;

/// Shows a widget from the pool, or a new one, at the end of the container.
template <class Widget>
Widget& TakeWidget(std::vector<Handle<Widget>>& pool, PrefabID prefab, SceneObject& container) {
    // An empty pool first gets one new widget, so the code below can take from the back in both
    // cases.
    if (pool.empty()) pool.emplace_back(PrefabManager::Instance()->SpawnPrefab<Widget>(prefab, &container));
    Widget& widget = *pool.back();
    pool.pop_back();
    // A reused widget still has its old place among the children. Moving it to the end keeps the
    // rewards in the order in which they are added.
    widget.GetObject().SetAsLastSibling();
    widget.SetActive(true);
    return widget;
}

}  // namespace

void QuestLogView::OnCreate() {
    claimButton->OnClick.AddListener(this, [this] {
        // A click with no row selected does nothing.
        if (selected_) selected_->ClaimReward();
    });
}

void QuestLogView::OnEnable() {
    UnselectQuest();
    UpdateNoActiveQuestsText();
    // Until the next frame nothing is selected. As no quest is given and includeSelf is true, the
    // tracked quest itself is chosen if it is eligible, and otherwise the search goes on from it.
    CoroutineManager::RunNextFrame(Callback<>(this, [this] { AutoSelectQuest(nullptr, true); }));
}

bool QuestLogView::AnyUnviewedQuests() const {
    return std::ranges::any_of(activeQuests_, [](const QuestLogEntry* row) { return !row->GetQuest()->HasBeenViewed; });
}

SceneObject& QuestLogView::ClaimButtonObject() const {
    return claimButton->GetObject();
}

void QuestLogView::AddQuestToLog(Quest& quest) {
    if (questLogEntryPool_.empty()) {
        questLogEntryPool_.emplace_back(
            PrefabManager::Instance()->SpawnPrefab<QuestLogEntry>(PrefabID::QuestLogEntry, logEntryContainer));
    }
    QuestLogEntry& entry = *questLogEntryPool_.back();
    questLogEntryPool_.pop_back();
    // The row gets its quest before it is shown and sorted, so that a reused row is not displayed
    // or compared with its former quest.
    entry.Init(quest);
    entry.SetActive(true);
    activeQuests_.emplace_back(entry);
    SortQuests();
    UpdateNoActiveQuestsText();
}

void QuestLogView::ReturnQuestLogEntryToPool(QuestLogEntry& entry) {
    entry.SetActive(false);
    std::erase(activeQuests_, &entry);
    questLogEntryPool_.emplace_back(entry);
    // A pooled row must not stay selected, or the claim button would still act on it.
    if (selected_ == &entry) UnselectQuest();
    UpdateNoActiveQuestsText();
}

void QuestLogView::SortQuests() {
    std::ranges::sort(activeQuests_,
                      [](const QuestLogEntry* a, const QuestLogEntry* b) { return std::is_lt(a->CompareTo(*b)); });
    // Moving each row to the end in turn gives the children the order of the list. Shown as C, A,
    // B and sorted as A, B, C, they go through C, B, A and C, A, B to A, B, C.
    for (QuestLogEntry* row : activeQuests_) row->GetObject().SetAsLastSibling();
}

void QuestLogView::UpdateNoActiveQuestsText() {
    noActiveQuestsText->SetActive(activeQuests_.empty());
}

void QuestLogView::SelectQuestEntry(QuestLogEntry& entry) {
    // This runs even when the same row is selected already. Otherwise the claim listener would be
    // added twice and the rewards would be shown twice.
    UnselectQuest();
    selected_ = entry;
    Quest& quest = *entry.GetQuest();
    quest.OnClaimed.AddListener(this, &QuestLogView::OnSelectedQuestClaimed);

    TextExtensions::SetLocText(*questDescriptionText, quest.GetQuestLines(false));
    questDescriptionText->SetActive(true);
    TextExtensions::SetLocText(*questLocationText, quest.GetQuestLocationText(false));
    questLocationText->SetActive(quest.ShowLocationText());
    TextExtensions::SetLocText(*questStoryText, quest.ShowStory ? quest.GetStory(false) : "", Anchor::TopRight);
    questStoryText->SetActive(quest.ShowStory);
    // The scroll position is left over from the previous quest, so each story is put back to its
    // beginning.
    questStoryScroll->SetNormalizedPosition(Anchor::TopLeft);
    questRewardText->SetActive(true);
    AddRewards(quest);
    claimButton->SetActive(quest.IsFinished());

    entry.UpdateSprite(true);
    ScrollRectExtensions::ScrollTo(*logEntryScroll, *entry.GetObject().GetRect(), ScrollSeconds);
}

void QuestLogView::OpenAndSelectQuest(QuestLogEntry& entry) {
    ViewStack::Instance()->OpenMenu(GetObject());
    SelectQuestEntry(entry);
}

// With nothing selected this still hides the details and empties the rewards, which gives OnEnable
// a blank window to start from.
void QuestLogView::UnselectQuest() {
    for (Text* text : {questDescriptionText, questLocationText, questStoryText}) text->SetActive(false);
    questRewardText->SetActive(false);
    claimButton->SetActive(false);
    ClearRewards();
    if (QuestLogEntry* entry = std::exchange(selected_, nullptr)) {
        // A row without a quest has no listener to take off, but its sprite is still reset.
        if (Quest* quest = entry->GetQuest()) quest->OnClaimed.RemoveListeners(this);
        entry->UpdateSprite(false);
    }
}

void QuestLogView::OnSelectedQuestClaimed(Quest& quest) {
    // Selecting another row removes this listener from OnClaimed, so the change waits until the
    // event is over. The claimed quest is handed on with includeSelf false: the search starts from
    // its quest line but does not pick it directly.
    CoroutineManager::RunNextFrame(
        Callback<>(this, [this, claimed = Handle(quest)] { AutoSelectQuest(claimed, false); }));
}

// Adds to whatever is shown, so the reward area must be empty beforehand. SelectQuestEntry sees to
// that by calling UnselectQuest first.
void QuestLogView::AddRewards(const Quest& quest) {
    for (const auto& [type, amount] : quest.Resources) AddAmountIcon(ResourceExtensions::GetIcon(type), amount);
    for (int itemID : quest.Items) {
        StoreItem& card = TakeWidget(pooledStoreItems_, PrefabID::StoreItem, *questRewardContainer);
        card.Init(ItemFactory::CreateItemCopy(itemID), StoreItemType::Preview);
        activeStoreItems_.emplace_back(card);
    }
    for (const auto& [type, count] : quest.Potions) {
        if (type == PotionType::InstantHeal) {
            AddAmountIcon(IconManager::GetIcon(IconID::InstaHealPotion), count).PlayInstantHealPotionFX();
        } else {
            AddAmountIcon(nullptr, count);
        }
    }
}

InventoryAmountIcon& QuestLogView::AddAmountIcon(const Sprite* icon, std::int64_t amount) {
    InventoryAmountIcon& widget =
        TakeWidget(pooledInventoryAmountIcons_, PrefabID::InventoryAmountIcon, *questRewardContainer);
    widget.Init(InventoryAmountIconStyle::QuestReward, icon, amount);
    // ClearRewards returns only the widgets in the active list, so each one taken from the pool
    // must be entered here.
    activeInventoryAmountIcons_.emplace_back(widget);
    return widget;
}

void QuestLogView::ClearRewards() {
    // The exchange empties the active list before the loop runs, so a second call finds nothing
    // and no widget enters the pool twice.
    for (InventoryAmountIcon* icon : std::exchange(activeInventoryAmountIcons_, {})) {
        // Nothing records which icons play the effect, so it is stopped on each of them before the
        // icon can serve for another reward.
        icon->StopInstantHealPotionFX();
        icon->SetActive(false);
        pooledInventoryAmountIcons_.emplace_back(icon);
    }
    for (StoreItem* card : std::exchange(activeStoreItems_, {})) {
        card->SetActive(false);
        pooledStoreItems_.emplace_back(card);
    }
}

void QuestLogView::AutoSelectQuest(Quest* quest, bool includeSelf) {
    if (!quest) quest = QuestHUD::Instance()->TrackedQuest();
    Quest* chosen = includeSelf && IsQuestEligibleForSelection(quest) ? quest : GetNextActiveQuest(quest);
    // If no quest is found, the present selection stays as it is.
    if (chosen && chosen->LogEntry) SelectQuestEntry(*chosen->LogEntry);
}

void QuestLogView::AutoTrackQuest(Quest* quest) {
    if (Quest* next = GetNextActiveQuest(quest)) next->TrackQuest();
}

Quest* QuestLogView::GetNextActiveQuest(Quest* quest) const {
    if (Quest* next = quest ? GetNextQuestInQuestLine(*quest) : nullptr) return next;
    return activeQuests_.empty() ? nullptr : activeQuests_.front()->GetQuest().Get();
}

// Looks one step ahead and one step back, not along the whole line. Say quest 1 leads to 2 and 3,
// and 2 leads to 4. From a collected 2, quest 4 is tried first. If 4 is not started, the
// follow-ups of 1 are tried: 2 is passed over as collected, and 3 is returned if it is eligible.
Quest* QuestLogView::GetNextQuestInQuestLine(const Quest& quest) {
    if (Quest* followUp = GetNextActiveQuestAmongCandidates(quest.FollowUpQuests)) return followUp;
    for (QuestID id : quest.PrerequisiteQuests) {
        // Each prerequisite ID must belong to a quest the manager knows, as the result is
        // dereferenced at once.
        const Quest& parent = *QuestManager::Instance()->GetQuest(id);
        if (Quest* sibling = GetNextActiveQuestAmongCandidates(parent.FollowUpQuests)) return sibling;
    }
    return nullptr;
}

Quest* QuestLogView::GetNextActiveQuestAmongCandidates(const std::vector<Handle<Quest>>& candidates) {
    // The first eligible candidate in list order wins, so the order of FollowUpQuests sets the
    // priority. Empty entries count as not eligible.
    const auto found = std::ranges::find_if(candidates, IsQuestEligibleForSelection);
    return found != candidates.end() ? found->Get() : nullptr;
}

// Null is a valid argument and gives false. A row in the log is required too, because the row is
// what gets selected.
bool QuestLogView::IsQuestEligibleForSelection(const Quest* quest) {
    return quest && quest->IsStarted() && !quest->IsCollected() && quest->LogEntry;
}

}  // namespace tolvane
