/*
 * Reads the quest document into the quest manager and checks it on the way. ReadList builds the
 * quests of one list and notes each quest's node by ID; ReadQuest fills in prerequisites, reward
 * and parts, the last through Make and the Fill overload for the part's type. Only when all lists
 * are in are the starting quest and the circles looked at, since a prerequisite may name a quest
 * of another list. The first mistake stops the reading, by which time the manager may already hold
 * some lists.
 */
#include "scenes/quests/quest_reader.h"

#include "missions/events/timed_event_mission.h"
#include "quests/dialogue/dialogue_location.h"
#include "quests/parts/deed_parts.h"
#include "quests/parts/delayed_parts.h"
#include "quests/parts/place_parts.h"
#include "quests/quest/quest_manager.h"
#include "scenes/world/map_fields.h"
#include "world/gathering/resource_location.h"
#include "world/town/building.h"

namespace tolvane {
namespace {

using MapFields::Named;

NAMED_ENUM(PartKind, Fight, Chest, EventMission, Roulette, Forge, RecruitHero, AlchemistSkill, HeroLevel, Building,
           ConquerLocation, DialogueLocation, CollectResources);

// Zero fails as well as negative numbers. Resource amounts use this with a 64-bit integer, the
// other callers with int.
template <class Integer = int>
Integer Positive(const YamlNode& node) {
    const auto value = node.As<Integer>();
    if (value <= 0) node.Fail("expected a number above 0");
    return value;
}

// A part without a count asks for 1, but an explicit count of 0 is refused by Positive.
int Count(const YamlNode& node) {
    return node.Has("count") ? Positive(node["count"]) : 1;
}

template <NamedEnum T>
T NamedOr(const YamlNode& node, std::string_view key, T fallback) {
    return node.Has(key) ? Named<T>(node[key]) : fallback;
}

// A resource left out keeps the value that a new ResourceAmount has. One that is listed has to be
// above 0, so an amount of 0 is an error and not a way to say none.
ResourceAmount Resources(const YamlNode& node) {
    ResourceAmount amount;
    for (const auto& [name, value] : node.Entries())
        amount.Set(Named<ResourceType>(name, value), Positive<std::int64_t>(value));
    return amount;
}

class Reader {
public:
    explicit Reader(const StoryReferences& references) : references_(references) {}

    // The order counts: ReadList fills nodes_, Known searches it for the starting quest, and
    // CheckPrerequisites needs both nodes_ and startingQuest_. Unknown keys are refused last,
    // after the known ones have been asked for.
    void Read(const YamlNode& root, QuestManager& manager) {
        manager.mainQuests = ReadList(root, "main", QuestType::Main);
        manager.optionalQuests = ReadList(root, "side", QuestType::Side);
        manager.tasks = ReadList(root, "tasks", QuestType::Task);
        manager.dailyQuests = ReadList(root, "daily", QuestType::Daily);
        manager.weeklyQuests = ReadList(root, "weekly", QuestType::Weekly);
        manager.startingQuest = startingQuest_ = Known(root["starting_quest"]);
        for (const auto& [id, node] : nodes_) CheckPrerequisites(id);
        root.RefuseUnknownKeys();
    }

private:
    QuestManager::QuestList ReadList(const YamlNode& root, std::string_view key, QuestType type) {
        QuestManager::QuestList quests;
        for (const YamlNode& node : root.List(key)) {
            const QuestID id = quests.emplace_back(ReadQuest(node))->ID;
            if (QuestIDExtensions::GetQuestType(id) != type) node.Fail(EnumName(id) + " belongs in another list");
            if (!nodes_.emplace(id, node).second) node.Fail(EnumName(id) + " is there twice");
        }
        return quests;
    }

    std::unique_ptr<Quest> ReadQuest(const YamlNode& node) const {
        auto quest = std::make_unique<Quest>();
        quest->ID = Named<QuestID>(node["id"]);
        quest->disabled = node.Get("disabled", false);
        quest->QuestArea = NamedOr(node, "area", AreaID::None);
        quest->LocationSelectionType = NamedOr(node, "find", QuestLocationSelectionType::None);
        quest->ShowStory = node.Get("story", false);
        if (quest->ShowStory) references_.RequireTerm(quest->StoryTerm(), node["story"]);
        ReadPrerequisites(node, *quest);
        if (const auto reward = node.Find("reward")) ReadReward(*reward, *quest);
        for (const YamlNode& part : node["parts"].Items()) {
            // Taken before the part is added, so the first part has index 0 and the second 1. The
            // term of the description is derived from the quest's ID and this index.
            const int index = static_cast<int>(quest->QuestParts.size());
            references_.RequireTerm(QuestPart::DescriptionTerm(quest->ID, index), part);
            quest->AddQuest(ReadPart(part));
        }
        return quest;
    }

    void ReadPrerequisites(const YamlNode& node, Quest& quest) const {
        for (const YamlNode& earlier : node.List("after")) quest.PrerequisiteQuests.push_back(Named<QuestID>(earlier));
        if (const auto needs = node.Find("needs")) {
            const YamlNode name = (*needs)["location"];
            // A mission needs no level. Anything else has to be a building, whose level must be
            // given and above 0; the typed Place is called just for that check.
            if (!dynamic_cast<MissionLocation*>(&references_.Place(name))) {
                references_.Place<Building>(name, "a mission or a building");
                quest.PrerequisiteRequiredLevel = Positive((*needs)["level"]);
            }
            quest.PrerequisiteLocationID = Named<LocationID>(name);
        }
        if (const auto levels = node.Find("new_game_plus")) {
            // A missing min is stored as 0 and a missing max as -1, so a range with only a min of
            // 1 becomes 1 and -1.
            quest.PrerequisiteRequiredRebirth = {levels->Get("min", 0), levels->Get("max", -1)};
        }
    }

    void ReadReward(const YamlNode& node, Quest& quest) const {
        if (node.Has("resources")) quest.Resources = Resources(node["resources"]);
        for (const YamlNode& item : node.List("items")) quest.Items.push_back(references_.Item(item));
        if (node.Has("potions")) quest.Potions[PotionType::InstantHeal] = Positive(node["potions"]);
    }

    // The kind picks the class, and the class picks the Fill overload inside Make, where the
    // concrete type is still known. A new kind needs a name in PartKind, a case here and a Fill of
    // its own.
    std::unique_ptr<QuestPart> ReadPart(const YamlNode& node) const {
        switch (Named<PartKind>(node["kind"])) {
            case PartKind::Fight: return Make<FightQuestPart>(node);
            case PartKind::Chest: return Make<ChestQuestPart>(node);
            case PartKind::EventMission: return Make<EventMissionQuestPart>(node);
            case PartKind::Roulette: return Make<RouletteQuestPart>(node);
            case PartKind::Forge: return Make<ForgeQuestPart>(node);
            case PartKind::RecruitHero: return Make<RecruitHeroQuestPart>(node);
            case PartKind::AlchemistSkill: return Make<AlchemistSkillQuestPart>(node);
            case PartKind::HeroLevel: return Make<HeroLevelQuestPart>(node);
            case PartKind::Building: return Make<BuildingQuestPart>(node);
            case PartKind::ConquerLocation: return Make<ConquerLocationQuestPart>(node);
            case PartKind::DialogueLocation: return Make<DialogueLocationQuestPart>(node);
            case PartKind::CollectResources: return Make<CollectResourcesQuestPart>(node);
        }
        node.Fail("unknown kind");
    }

    template <class Part>
    std::unique_ptr<QuestPart> Make(const YamlNode& node) const {
        auto part = std::make_unique<Part>();
        Fill(*part, node);
        return part;
    }

    void Fill(FightQuestPart& part, const YamlNode& node) const { part.numberOfFights = Count(node); }

    void Fill(ChestQuestPart& part, const YamlNode& node) const { part.numberOfChests = Count(node); }

    void Fill(EventMissionQuestPart& part, const YamlNode& node) const {
        part.requiredTimesBeaten = Count(node);
        part.eligibleLocations = Places<TimedEventMission>(node["locations"], "a timed event");
    }

    void Fill(RouletteQuestPart& part, const YamlNode& node) const {
        part.requiredSpins = Count(node);
        part.useSpecificChestType = node.Has("chest");
        part.chestType = NamedOr(node, "chest", part.chestType);
    }

    void Fill(ForgeQuestPart& part, const YamlNode& node) const {
        part.requiredAmount = Count(node);
        part.questType = NamedOr(node, "mode", part.questType);
        // A level is demanded in the modes other than AnyLevel; there a missing or non-positive
        // one is an error.
        if (part.questType != ForgeQuestType::AnyLevel) part.requiredForgeLevel = Positive(node["level"]);
    }

    void Fill(RecruitHeroQuestPart& part, const YamlNode& node) const {
        part.numberOfHereosRequired = Count(node);
        // The document asks the opposite question: only_new set to true means that heroes
        // recruited before do not count. By default they do.
        part.countAlreadyRecruitedHeroes = !node.Get("only_new", false);
    }

    void Fill(AlchemistSkillQuestPart& part, const YamlNode& node) const {
        part.questType = NamedOr(node, "mode", part.questType);
        // Specific names one skill and reads no count; the other modes want a number of skills, 1
        // if none is given.
        if (part.questType == AlchemistSkillQuestType::Specific) {
            part.skillID = references_.LabSkill(node["skill"]);
        } else {
            part.numberOfSkills = Count(node);
        }
    }

    void Fill(HeroLevelQuestPart& part, const YamlNode& node) const {
        part.heroID = NamedOr(node, "hero", part.heroID);
        part.requiredLevel = Positive(node["level"]);
    }

    void Fill(BuildingQuestPart& part, const YamlNode& node) const {
        const YamlNode name = node["location"];
        // Place without a type accepts a location of any kind. If it turns out not to be a
        // resource location, the typed call has to accept it as a building, or the reading fails.
        if (!dynamic_cast<ResourceLocation*>(&references_.Place(name))) {
            references_.Place<Building>(name, "a building or a resource location");
        }
        part.locationID = Named<LocationID>(name);
        part.requiredLevel = Positive(node["level"]);
    }

    void Fill(ConquerLocationQuestPart& part, const YamlNode& node) const {
        part.locationsToConquer = Places<MissionLocation>(node["locations"], "a mission");
        part.requireAllLocationsConquered = node.Get("all", false);
    }

    void Fill(DialogueLocationQuestPart& part, const YamlNode& node) const {
        part.locationID = references_.Place<DialogueLocation>(node["location"], "a dialogue").locationID;
        part.questType = NamedOr(node, "mode", part.questType);
        part.useDialogueSavedState = node.Get("count_earlier", false);
    }

    void Fill(CollectResourcesQuestPart& part, const YamlNode& node) const {
        part.collectType = NamedOr(node, "mode", part.collectType);
        part.resourcesToCollect = Resources(node["resources"]);
    }

    // Turns names into IDs by way of the locations themselves, so a name that belongs to no
    // location of type Kind is caught. Order and repeats stay as written, and an empty list is
    // refused.
    template <class Kind>
    std::vector<LocationID> Places(const YamlNode& list, std::string_view kind) const {
        std::vector<LocationID> ids;
        for (const YamlNode& name : list.Items()) ids.push_back(references_.Place<Kind>(name, kind).locationID);
        if (ids.empty()) list.Fail("expected at least one location");
        return ids;
    }

    // A valid quest name is not enough: the quest must also be in one of the lists. Hence this
    // works only after all of them have been read.
    QuestID Known(const YamlNode& name) const {
        const QuestID id = Named<QuestID>(name);
        if (!nodes_.contains(id)) name.Fail("unknown quest '" + EnumName(id) + "'");
        return id;
    }

    // Walks depth first from a quest to those it waits for. path_ holds the quests on the current
    // way down, checked_ those already finished, which are not walked again. If A waits for B and
    // B for A, the walk goes from A to B and meets A in path_, so it fails. A quest that waits for
    // itself fails the same way, and so does a starting quest with any entry under "after".
    void CheckPrerequisites(QuestID id) {
        if (checked_.contains(id)) return;
        path_.insert(id);
        for (const YamlNode& name : nodes_.at(id).List("after")) {
            const QuestID earlier = Known(name);
            // Every other quest waits for the starting one.
            if (path_.contains(earlier) || id == startingQuest_) {
                name.Fail("a circle of prerequisites: " + EnumName(earlier) + " waits for " + EnumName(id));
            }
            CheckPrerequisites(earlier);
        }
        // Taken off the path again, because two quests may share a prerequisite: if A waits for B
        // and C, and both wait for D, the second meeting with D is no circle.
        path_.erase(id);
        checked_.insert(id);
    }

    const StoryReferences& references_;
    std::map<QuestID, YamlNode> nodes_;
    QuestID startingQuest_ = QuestID::None;
    std::set<QuestID> path_;
    std::set<QuestID> checked_;
};

}  // namespace

void ReadQuests(const YamlNode& root, const StoryReferences& references, QuestManager& manager) {
    Reader(references).Read(root, manager);
}

}  // namespace tolvane
