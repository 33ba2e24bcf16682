/*
 * Checks the names and numbers in YAML nodes against collections gathered once, in the
 * constructor: locations and lab skills from the scene, item numbers from the balancing sheet.
 * Terms are the exception and are looked up in the localization table at each call. A location or
 * skill added to the scene later is unknown to an existing instance. The lookups count on
 * YamlNode::Fail not returning, since the lines after it use the value as found.
 */
#include "scenes/quests/story_references.h"

#include "buildings/lab/alchemist_lab_skill.h"
#include "core/foundation/data_folder.h"
#include "engine/scene/runtime.h"
#include "engine/storage/csv.h"
#include "engine/storage/parse_number.h"
#include "engine/text/localization_table.h"
#include "scenes/world/map_fields.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

/// The catalogue is filled only at start-up, after the scene is built, so this reads the table's first column.
std::set<int> ItemIDs() {
    std::set<int> ids;
    for (const auto& row : ReadCsvFile(DataFolder::Path("balancing/tolvane - balancing items.csv"))) {
        // A row whose first cell is no whole number, as in a heading, is passed over; a row
        // without cells makes at() throw.
        if (const std::optional<int> id = ParseNumber<int>(row.cells.at(0))) ids.insert(*id);
    }
    return ids;
}

int OneOf(const std::set<int>& ids, const YamlNode& node, const std::string& what) {
    const int id = node.As<int>();
    if (!ids.contains(id)) node.Fail("unknown " + what + " " + std::to_string(id));
    return id;
}

}  // namespace

StoryReferences::StoryReferences() : items_(ItemIDs()) {
    // Should two locations share an ID, the one found later takes the place.
    for (Location* location : Runtime::Get().FindAll<Location>(true)) places_[location->locationID] = location;
    for (const auto* skill : Runtime::Get().FindAll<AlchemistLabSkill>(true)) labSkills_.insert(skill->ID());
}

Location& StoryReferences::Place(const YamlNode& node) const {
    // Named refuses text that is no LocationID, so the message below is for a valid ID whose
    // location the scene lacks.
    const auto found = places_.find(MapFields::Named<LocationID>(node));
    if (found == places_.end()) node.Fail("'" + node.As<std::string>() + "' is not on the map");
    return *found->second;
}

int StoryReferences::Item(const YamlNode& node) const {
    return OneOf(items_, node, "item");
}

int StoryReferences::LabSkill(const YamlNode& node) const {
    return OneOf(labSkills_, node, "lab skill");
}

std::string StoryReferences::Term(const YamlNode& node) const {
    std::string term = node.As<std::string>();
    RequireTerm(term, node);
    return term;
}

void StoryReferences::RequireTerm(const std::string& term, const YamlNode& where) const {
    if (!Localization::Table().Find(term)) where.Fail("unknown term '" + term + "'");
}

}  // namespace tolvane
