/*
 * Reads the main content on another thread and hands the result to the first taker, or reads it on
 * the spot when there is no fitting result. A file-wide pointer connects the living reader with
 * the static Take.
 */
#include "scenes/main_content.h"

#include "core/foundation/data_folder.h"

namespace tolvane {
namespace {

/// The one that lives now, if any.
const MainContentAhead* reading = nullptr;

}  // namespace

MainContentAhead::Sources MainContentAhead::Sources::InDataFolder() {
    Sources sources{DataFolder::Path("world"),
                    DataFolder::Path("quests/quests.yaml"),
                    DataFolder::Path("quests/dialogues.yaml"),
                    {}};
    for (const std::string_view table : CSVReader::TableNames) sources.tables.emplace(table, CSVReader::PathOf(table));
    return sources;
}

MainContent MainContentAhead::Sources::Read() const {
    return {PlanMap(world), YamlNode::Load(quests), YamlNode::Load(dialogues), CSVReader::ReadAll(tables)};
}

// The task gets its own copy of sources_, which is declared before content_ and so is ready in
// time.
MainContentAhead::MainContentAhead()
    : sources_(Sources::InDataFolder()), content_(std::async(std::launch::async, &Sources::Read, sources_)) {
    if (!reading) reading = this;
}

MainContentAhead::~MainContentAhead() {
    if (reading == this) reading = nullptr;
    if (content_.valid()) content_.wait();
}

MainContent MainContentAhead::Take() {
    const Sources sources = Sources::InDataFolder();
    // The call to get empties the future, so a second Take finds it invalid and reads anew. An
    // exception from the other thread is rethrown here.
    if (reading && reading->content_.valid() && reading->sources_ == sources) return reading->content_.get();
    return sources.Read();
}

}  // namespace tolvane
