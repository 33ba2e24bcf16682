#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/yaml_reader.h"
#include "world/locations/location.h"

namespace tolvane {

/// What quests and dialogues may name: the locations on the map, the items, the lab's skills and the terms. Each lookup
/// fails with the file and line of the node that names something else.
class StoryReferences {
public:
    /// From the main scene as it stands, which must have its map, and from the data folder.
    StoryReferences();

    /// `kind` is how the error calls a Kind.
    template <class Kind>
    Kind& Place(const YamlNode& node, std::string_view kind) const {
        Kind* found = dynamic_cast<Kind*>(&Place(node));
        if (!found) node.Fail("'" + node.As<std::string>() + "' is not " + std::string(kind));
        return *found;
    }
    Location& Place(const YamlNode& node) const;
    int Item(const YamlNode& node) const;
    int LabSkill(const YamlNode& node) const;
    std::string Term(const YamlNode& node) const;
    void RequireTerm(const std::string& term, const YamlNode& where) const;

private:
    std::map<LocationID, Location*> places_;
    std::set<int> items_;
    std::set<int> labSkills_;
};

}  // namespace tolvane
