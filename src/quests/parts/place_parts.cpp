/*
 * Judges quest parts that are tied to places and resources. Building levels, beaten missions and
 * balances are read from the world on request, so their events only prompt a new check. What the
 * part must remember itself, a dialogue that took place or the income gathered, is saved only in
 * the mode that uses it. Removing listeners looks the places up again by ID, so the IDs and modes
 * must not change while a part is listening.
 */
#include "quests/parts/place_parts.h"

#include <stdexcept>

#include "engine/storage/save_store.h"
#include "missions/locations/mission_location.h"
#include "quests/dialogue/dialogue_location.h"
#include "quests/quest/quest_places.h"
#include "world/gathering/resource_location.h"
#include "world/town/castle.h"
#include "world/town/purchasable_building.h"

namespace tolvane {
namespace {

constexpr std::string_view FinishedDialogueKey = "FinishedDialogue";
constexpr std::string_view CollectedResourceKey = "CollectedResource";

}  // namespace

std::vector<Event<>*> BuildingQuestPart::LevelEvents() const {
    // The purchasable kind is tried before the plain Building, because only this branch includes
    // the purchase event. If the plain test came first and matched as well, a purchase would go
    // unnoticed. A place of none of these kinds gives an empty list, and then no level event is
    // listened to.
    if (auto* building = QuestPlaces::As<PurchasableBuilding>(locationID)) {
        return {&building->onPurchased, &building->onBuildingUpgraded};
    }
    if (auto* building = QuestPlaces::As<Building>(locationID)) return {&building->onBuildingUpgraded};
    if (auto* site = QuestPlaces::As<ResourceLocation>(locationID)) return {&site->OnResourceLevelUpgraded};
    return {};
}

void BuildingQuestPart::AddListeners() {
    for (Event<>* event : LevelEvents()) event->AddListener(this, &BuildingQuestPart::ReportProgress);
    // A site's first level comes from exploiting it, which is not an upgrade.
    LocationManager::Instance()->OnResourceLocationExploited.AddListener(this, [this](ResourceLocation& site) {
        // The event is shared by the resource sites, so the others are filtered out by their ID.
        if (site.locationID == locationID) ReportProgress();
    });
}

void BuildingQuestPart::RemoveListeners() {
    for (Event<>* event : LevelEvents()) event->RemoveListeners(this);
    LocationManager::Instance()->OnResourceLocationExploited.RemoveListeners(this);
}

int BuildingQuestPart::GetStep() const {
    return QuestPlaces::Get(locationID).GetLevel();
}

Optional<Vec2> BuildingQuestPart::GetAccurateLocation() const {
    return QuestPlaces::Get(locationID).GetMainSpriteBoundsCenter();
}

void ConquerLocationQuestPart::AddListeners() {
    for (LocationID id : locationsToConquer) {
        // An ID that is not a mission is skipped here and adds nothing to GetStep either.
        if (auto* mission = QuestPlaces::As<MissionLocation>(id)) {
            mission->onBattleWon.AddListener(this, &ConquerLocationQuestPart::ReportProgress);
        }
    }
}

void ConquerLocationQuestPart::RemoveListeners() {
    for (LocationID id : locationsToConquer) {
        if (auto* mission = QuestPlaces::As<MissionLocation>(id)) mission->onBattleWon.RemoveListeners(this);
    }
}

int ConquerLocationQuestPart::GetStep() const {
    // The beaten missions are counted afresh on each call, so battles won before the quest began
    // count too. Three locations of which two are beaten give 2, and an ID listed twice counts
    // twice.
    return static_cast<int>(std::ranges::count_if(locationsToConquer, [](LocationID id) {
        const auto* mission = QuestPlaces::As<MissionLocation>(id);
        return mission && mission->IsBeaten();
    }));
}

Optional<Vec2> ConquerLocationQuestPart::GetAccurateLocation() const {
    for (LocationID id : locationsToConquer) {
        const auto* mission = QuestPlaces::As<MissionLocation>(id);
        // Points to the first unbeaten mission in list order. When none is left, the centre of all
        // the locations is used.
        if (mission && !mission->IsBeaten()) return mission->GetSpritesBoundsCenter();
    }
    return GetCenterOfLocations();
}

Optional<Vec2> ConquerLocationQuestPart::GetCenterOfLocations() const {
    return QuestPlaces::CenterOf(locationsToConquer);
}

Event<>* DialogueLocationQuestPart::DialogueEvent() const {
    auto* location = QuestPlaces::As<DialogueLocation>(locationID);
    // Null tells AddListeners and RemoveListeners that there is nothing to do.
    if (!location) return nullptr;
    // An undefined mode must be stopped here, or the choice below would treat it as waiting for
    // the completed dialogue.
    if (!IsDefined(questType)) throw std::logic_error("Not implemented: dialogue quest mode " + EnumName(questType));
    return questType == DialogueLocationQuestType::Started ? &location->OnDialogueStarted
                                                           : &location->OnDialogueCompleted;
}

void DialogueLocationQuestPart::AddListeners() {
    if (Event<>* event = DialogueEvent()) event->AddListener(this, &DialogueLocationQuestPart::OnDialogue);
}

void DialogueLocationQuestPart::RemoveListeners() {
    if (Event<>* event = DialogueEvent()) event->RemoveListeners(this);
}

void DialogueLocationQuestPart::OnDialogue() {
    // Set before the report, so that a check it prompts already finds the dialogue done. The flag
    // is read and saved only while useDialogueSavedState is off.
    finishedDialogue_ = true;
    ReportProgress();
}

bool DialogueLocationQuestPart::IsFinished() const {
    // In this mode only a dialogue that takes place while the part listens counts. With the saved
    // state, the location's own record decides, so an earlier dialogue counts as well.
    if (!useDialogueSavedState) return finishedDialogue_;
    const auto* location = QuestPlaces::As<DialogueLocation>(locationID);
    if (!location) return false;
    return questType == DialogueLocationQuestType::Started ? location->DialogueStarted()
                                                           : location->DialogueCompleted();
}

Optional<Vec2> DialogueLocationQuestPart::GetAccurateLocation() const {
    return QuestPlaces::Get(locationID).GetSpritesBoundsCenter();
}

void DialogueLocationQuestPart::Save(QuestID questID, int partIndex, SaveSettings& settings) const {
    if (!useDialogueSavedState) settings.Write(MakeKey(questID, partIndex, FinishedDialogueKey), finishedDialogue_);
}

void DialogueLocationQuestPart::Load(QuestID questID, int partIndex, SaveSettings& settings) {
    if (!useDialogueSavedState)
        finishedDialogue_ = settings.Read(MakeKey(questID, partIndex, FinishedDialogueKey), false);
}

// True if the part adds up what comes in, false if it looks at what the castle holds. The other
// methods ask here before they act on the mode, so an undefined one throws instead of passing for
// a balance goal.
bool CollectResourcesQuestPart::CountsIncome() const {
    if (!IsDefined(collectType))
        throw std::logic_error("Not implemented: resource quest mode " + EnumName(collectType));
    return collectType == CollectResourcesQuestType::Differential;
}

void CollectResourcesQuestPart::AddListeners() {
    Castle::Instance()->Resources.ListenOnBalanceChanged(this, &CollectResourcesQuestPart::OnBalanceChanged);
}

void CollectResourcesQuestPart::RemoveListeners() {
    Castle::Instance()->Resources.RemoveListenerOnBalanceChanged(this, &CollectResourcesQuestPart::OnBalanceChanged);
}

void CollectResourcesQuestPart::OnBalanceChanged(ResourceType type, std::int64_t balance, std::int64_t difference) {
    // Spending does not lower the gathered amount. Changes of +50, -30 and +20 make 70 gathered,
    // while the balance has risen by only 40.
    const bool gathered = CountsIncome() && difference > 0;
    if (gathered) collectedResources_.AddResource(type, difference);
    // Steps exist only for a goal of a single resource, so only then is there a display to update.
    // A loss is announced too, since it lowers the step when the balance is what counts.
    if (resourcesToCollect.size() == 1 && resourcesToCollect.Contains(type)) OnUpdated.Invoke();
    // When income counts, a loss changes nothing that was gathered and needs no check. When the
    // balance counts, each change leads to one.
    if (gathered || !CountsIncome()) CheckFinished();
}

bool CollectResourcesQuestPart::IsFinished() const {
    return CountsIncome() ? collectedResources_.AreAllResourcesHigherThan(resourcesToCollect)
                          : Castle::Instance()->Resources.CanAfford(resourcesToCollect);
}

int CollectResourcesQuestPart::GetStep() const {
    // Amounts of different resources do not add up to one number, so a goal of several shows step
    // 0 of 0. IsFinished compares the resources themselves and does not depend on these steps.
    if (resourcesToCollect.size() != 1) return 0;
    const ResourceType type = resourcesToCollect.begin()->first;
    // Amounts have 64 bits but steps are int, so a larger amount is capped and not wrapped: with a
    // 32-bit int, 3000000000 becomes 2147483647. A resource not gathered yet gives 0.
    return ClampToInt(CountsIncome() ? collectedResources_.GetOrZero(type)
                                     : Castle::Instance()->Resources[type].Balance());
}

int CollectResourcesQuestPart::GetSteps() const {
    return resourcesToCollect.size() == 1 ? ClampToInt(resourcesToCollect.begin()->second) : 0;
}

void CollectResourcesQuestPart::Save(QuestID questID, int partIndex, SaveSettings& settings) const {
    // A balance goal has nothing of its own to save, because the castle's resources are its state.
    if (CountsIncome()) settings.Write(MakeKey(questID, partIndex, CollectedResourceKey), collectedResources_);
}

void CollectResourcesQuestPart::Load(QuestID questID, int partIndex, SaveSettings& settings) {
    // This must test the same mode as Save, which writes the key only when income counts.
    if (!CountsIncome()) return;
    collectedResources_ = settings.Read<ResourceAmount>(MakeKey(questID, partIndex, CollectedResourceKey));
}

}  // namespace tolvane
