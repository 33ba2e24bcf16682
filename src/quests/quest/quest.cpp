/*
 * Takes a quest from waiting to claimed. Init runs after Load and settles whether the quest is
 * over, starts now or listens for its prerequisites, whose events lead to CheckStart, where all
 * conditions are tested again. StartQuest has the parts listen, and their finish comes back
 * through PartFinished to CheckFinished, until all hold at once and Finished detaches them.
 * Collect pays the reward and raises OnClaimed, which wakes the quests that wait for this one. The
 * started and finished flags are not saved, so an unclaimed quest goes through its start again
 * after a load.
 */
#include "quests/quest/quest.h"

#include <fmt/format.h>

#include "core/foundation/debug_log.h"
#include "core/helpers/h.h"
#include "core/saving/persistence.h"
#include "engine/storage/save_store.h"
#include "heroes/items/item_factory.h"
#include "missions/locations/mission_location.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_view.h"
#include "quests/quest/quest_manager.h"
#include "quests/quest/quest_places.h"
#include "services/analytics/analytics.h"
#include "ui/audio/audio_manager.h"
#include "ui/layout/theme.h"
#include "ui/messages/message_handler.h"
#include "world/camera/pan_and_zoom.h"
#include "world/town/castle.h"
#include "world/town/purchasable_building.h"

namespace tolvane {
namespace {

constexpr float MessageSeconds = 7;
constexpr float PanSeconds = 0.5f;

Quest& QuestNamed(QuestID id) {
    return *QuestManager::Instance()->GetQuest(id);
}

void Announce(std::string_view term) {
    MessageHandler::ShowMessage(Localization::Translate(term), MessageType::Normal, MessageLocation::TopLeft,
                                MessageSeconds);
}

}  // namespace

void Quest::Init() {
    for (QuestID id : PrerequisiteQuests) QuestNamed(id).FollowUpQuests.emplace_back(this);
    // The starting quest gates every other, without having them all as its follow-ups.
    const QuestID first = QuestManager::Instance()->startingQuest;
    // Added only if missing, since a second entry would make the quest listen to the same claim
    // twice.
    if (first != QuestID::None && first != ID && std::ranges::count(PrerequisiteQuests, first) == 0) {
        PrerequisiteQuests.push_back(first);
    }

    // Of these three flags Load restores only the claim, so the other two are set here. A quest
    // outside its new-game-plus range gets all three, which lets it pass as a claimed
    // prerequisite.
    if (collected_ || !IsPrerequisiteRebirth()) started_ = finished_ = collected_ = true;
    if (disabled || collected_) return;
    CheckStart();
    if (!started_) AddPrerequisiteListeners();
    CheckFinished();
}

void Quest::CheckStart() {
    if (disabled || !ArePrerequisiteQuestsCompleted() || !IsPrerequisiteLocationUnlocked() ||
        !IsPrerequisiteRebirth()) {
        return;
    }
    StartQuest();
    // The goals may have been met before the start, and then no event need come to tell of it.
    CheckFinished();
}

bool Quest::ArePrerequisiteQuestsCompleted() const {
    return std::ranges::all_of(PrerequisiteQuests, [](QuestID id) { return QuestNamed(id).IsCollected(); });
}

bool Quest::IsPrerequisiteLocationUnlocked() const {
    return PrerequisiteLocationID == LocationID::None ||
           QuestPlaces::Get(PrerequisiteLocationID).IsUnlockedForQuest(PrerequisiteRequiredLevel);
}

bool Quest::IsPrerequisiteRebirth() const {
    const int level = Castle::Instance()->NewGamePlusLevel;
    const MinMaxInt& range = PrerequisiteRequiredRebirth;
    return range.max < 0 ? level >= range.min : range.InRange(level);
}

std::vector<Event<>*> Quest::UnlockEvents() const {
    if (PrerequisiteLocationID == LocationID::None) return {};
    if (auto* mission = QuestPlaces::As<MissionLocation>(PrerequisiteLocationID)) return {&mission->onBattleWon};
    // Buying a building gives it its first level without an upgrade.
    if (auto* building = QuestPlaces::As<PurchasableBuilding>(PrerequisiteLocationID)) {
        return {&building->onPurchased, &building->onBuildingUpgraded};
    }
    // Tested after the purchasable kind: the other way round, a purchasable building that is also
    // a Building would lose its purchase event.
    if (auto* building = QuestPlaces::As<Building>(PrerequisiteLocationID)) return {&building->onBuildingUpgraded};
    return {};
}

void Quest::AddPrerequisiteListeners() {
    for (QuestID id : PrerequisiteQuests)
        QuestNamed(id).OnClaimed.AddListener(this, &Quest::OnPrerequisiteQuestClaimed);
    const std::vector<Event<>*> unlocked = UnlockEvents();
    for (Event<>* event : unlocked) event->AddListener(this, &Quest::CheckStart);
    // With no event to wait for, an unlock goes unnoticed until the claim of a prerequisite quest
    // leads to CheckStart.
    if (unlocked.empty() && PrerequisiteLocationID != LocationID::None) DebugLog::Error("No support for this Location");
}

// This can run while one of these events is still being raised, as OnClaimed leads through
// CheckStart and StartQuest to here. When Init starts the quest, it runs before any listener was
// added.
void Quest::RemovePrerequisiteListeners() {
    for (QuestID id : PrerequisiteQuests) QuestNamed(id).OnClaimed.RemoveListeners(this);
    for (Event<>* event : UnlockEvents()) event->RemoveListeners(this);
}

void Quest::StartQuest() {
    RemovePrerequisiteListeners();
    if (disabled || started_) return;
    started_ = true;
    QuestLogView::Instance()->AddQuestToLog(*this);
    OnStarted.Invoke(*this);
    for (const auto& part : QuestParts) {
        part->OnUpdated.AddListener(this, &Quest::PartUpdated);
        part->OnFinished.AddListener(this, &Quest::PartFinished);
    }
    // The quest listens to all its parts before any of them listens to the game, so that nothing a
    // part reports from inside AddListeners is lost.
    for (const auto& part : QuestParts) part->AddListeners();

    // The start is repeated after a load, so the saved flag limits the message and the analytics
    // to the first time. The exchange sets it and hands back the old value.
    if (std::exchange(previouslyStarted_, true)) return;
    Announce("Quests/Messages/StartedQuest");
    Analytics::TrackQuestStarted(ID);
}

void Quest::PartFinished() {
    OnPartFinished.Invoke(*this);
    CheckFinished();
}

void Quest::CheckFinished() {
    // Each part is asked anew, so one that was met earlier but no longer holds keeps the quest
    // open. Without parts all_of is true, and the quest finishes at once.
    if (!disabled && std::ranges::all_of(QuestParts, &QuestPart::IsFinished)) Finished();
}

void Quest::Finished() {
    // Nothing clears this flag while the game runs, and with the listeners gone, resources spent
    // later do not reopen the quest.
    finished_ = true;
    for (const auto& part : QuestParts) {
        part->OnUpdated.RemoveListeners(this);
        part->OnFinished.RemoveListeners(this);
        part->RemoveListeners();
    }
    OnFinished.Invoke(*this);

    if (std::exchange(previouslyFinished_, true)) return;
    Announce("Quests/Messages/FinishedQuest");
    Analytics::TrackQuestFinished(ID);
}

void Quest::Collect() {
    // Set before the reward and OnClaimed: a second call pays nothing, and the follow-ups that
    // OnClaimed wakes find IsCollected true.
    if (std::exchange(collected_, true)) return;
    GrantReward();
    // Follow-ups start here, so that they are in the same save.
    OnClaimed.Invoke(*this);
    AudioManager::Instance()->PlayOneShot(ClipType::CoinSell);
    Persistence::Instance()->Save();
    Analytics::TrackQuestClaimed(ID);
}

void Quest::GrantReward() const {
    Castle& castle = *Castle::Instance();
    castle.Resources.Deposit(Resources, false);
    for (int itemID : Items) castle.ItemInventory.push_back(ItemFactory::CreateItemCopy(itemID));
    for (const auto& [type, count] : Potions) castle.AddPotions(type, count);
}

void Quest::TrackQuest() {
    QuestHUD::Instance()->TrackQuest(this);
}

bool Quest::PanToLocation() const {
    Optional<Vec2> point;
    if (LocationSelectionType == QuestLocationSelectionType::AccurateSelection) point = GetAccurateLocation();
    if (LocationSelectionType == QuestLocationSelectionType::CenterOfLocations) point = GetCenterOfLocations();
    if (point) PanAndZoom::Instance()->PanCameraTo(*point, PanSeconds);
    return point.HasValue();
}

Optional<Vec2> Quest::FirstPoint(Optional<Vec2> (QuestPart::*point)() const) const {
    // What is still to do comes first; a goal already met is shown only when nothing open has a place.
    for (const bool finished : {false, true}) {
        for (const auto& part : QuestParts) {
            // Say part 0 is met and has a point, part 1 is open without one, and part 2 is open
            // with one: the first pass gives part 2's. Were part 2 met as well, the second pass
            // would give part 0's.
            if (part->IsFinished() != finished) continue;
            if (const Optional<Vec2> found = (*part.*point)()) return found;
        }
    }
    return {};
}

std::string Quest::GetQuestDescription(bool outline) const {
    const std::string finished = H::ColorToHex(outline ? theme::FinishedCream : theme::FinishedInk);
    std::string text;
    for (int index = 0; index < PartCount(); ++index) {
        const std::string line = GetQuestPartDescription(index, outline);
        text += QuestParts[index]->IsFinished() ? fmt::format("<s><color=#{}>{}</color></s>\n", finished, line)
                                                : line + "\n";
    }
    return text;
}

std::string Quest::GetQuestLines(bool outline) const {
    std::string text = GetQuestDescription(outline);
    // A quest without parts has an empty description, and pop_back on an empty string is
    // undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string Quest::GetQuestPartDescription(int index, bool outline) const {
    return QuestParts.at(index)->FormatDescription(ID, index, outline);
}

std::string Quest::GetQuestLocationText(bool outline) const {
    if (!ShowLocationText()) return {};
    return Localization::Translate("Quests/Location", {}, outline, {}, false,
                                   {{"LOCATION", AreaIDExtensions::GetTranslation(QuestArea)}});
}

std::string Quest::GetStory(bool outline) const {
    return Localization::Translate(StoryTerm(), {}, outline, {}, false);
}

std::string Quest::MakeKey(std::string_view name) const {
    // Quest1Side gives "Quest1000:IsCollected", while its first part's keys begin with
    // "Quest1000Part0:", so the two kinds of key never meet.
    return fmt::format("Quest{}:{}", static_cast<int>(ID), name);
}

void Quest::Save(SaveSettings& settings) const {
    settings.Write(MakeKey("HasBeenViewed"), HasBeenViewed);
    settings.Write(MakeKey("IsCollected"), collected_);
    settings.Write(MakeKey("PreviouslyStarted"), previouslyStarted_);
    settings.Write(MakeKey("PreviouslyFinished"), previouslyFinished_);
    for (int index = 0; index < PartCount(); ++index) QuestParts[index]->Save(ID, index, settings);
}

void Quest::Load(SaveSettings& settings) {
    // Where the save has no entry, this flag and the claim keep the value they hold, while the two
    // message flags become false.
    HasBeenViewed = settings.Read(MakeKey("HasBeenViewed"), HasBeenViewed);
    collected_ = settings.Read(MakeKey("IsCollected"), collected_);
    previouslyStarted_ = settings.Read(MakeKey("PreviouslyStarted"), false);
    previouslyFinished_ = settings.Read(MakeKey("PreviouslyFinished"), false);
    for (int index = 0; index < PartCount(); ++index) QuestParts[index]->Load(ID, index, settings);
}

void Quest::LoadIdle(TimeSpan elapsed) {
    for (const auto& part : QuestParts) part->LoadIdle(elapsed);
}

}  // namespace tolvane
