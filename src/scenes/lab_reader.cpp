/*
 * Reads the research tree from YAML entry by entry and stops at the first fault. ReadNode checks
 * an entry by itself, and ReadResearchTree compares it with the earlier ones.
 */
#include "scenes/lab_reader.h"

#include "engine/storage/yaml_reader.h"

namespace tolvane {

namespace {

template <NamedEnum T>
T ReadEnum(const YamlNode& node) {
    const auto name = node.As<std::string>();
    const std::optional<T> value = TryParseEnum<T>(name);
    // Fail has to throw, as the next line dereferences the optional. A value that parses but is
    // not a defined one is refused too.
    if (!value || !IsDefined(*value)) node.Fail("unknown name '" + name + "'");
    return *value;
}

ResearchNode ReadNode(const YamlNode& entry) {
    ResearchNode node;
    node.id = entry.Get<int>("id");
    node.kind = ReadEnum<AlchemistLabSkillType>(entry["kind"]);
    if (node.kind == AlchemistLabSkillType::None) entry.Fail("a skill needs a kind");
    // Other kinds leave the resource at its default and do not read the key.
    if (node.kind == AlchemistLabSkillType::ResourceLocation) node.resource = ReadEnum<ResourceType>(entry["resource"]);
    node.icon = entry.Get<std::string>("icon");
    node.column = entry.Get<int>("column");
    node.row = entry.Get<int>("row");
    if (node.column < 0 || node.row < 0) entry.Fail("columns and rows count from 0");
    return node;
}

}  // namespace

std::vector<ResearchNode> ReadResearchTree(const std::string& path) {
    const YamlNode root = YamlNode::Load(path);
    std::vector<ResearchNode> tree;
    for (const YamlNode& entry : root.Items()) {
        ResearchNode node = ReadNode(entry);
        // Each pair is compared once, and the later entry is blamed. Two nodes at column 2, row 1
        // fail; columns 2 and 3 in row 1 do not.
        for (const ResearchNode& earlier : tree) {
            if (earlier.id == node.id) entry.Fail("this id is taken");
            if (earlier.column == node.column && earlier.row == node.row) entry.Fail("this place is taken");
        }
        tree.push_back(std::move(node));
    }
    root.RefuseUnknownKeys();
    return tree;
}

}  // namespace tolvane
