#pragma once

#include <future>
#include <string>

#include "core/balancing/csv_reader.h"
#include "engine/storage/yaml_reader.h"
#include "scenes/world/map_plan.h"

namespace tolvane {

/// What the main scene is built from that takes long to read and needs no scene: the map, worked out from the world's
/// files, the story's files and the balancing tables.
struct MainContent {
    MapPlan map;
    YamlNode quests;
    YamlNode dialogues;
    /// Those that could be read.
    CSVReader::Tables tables;
};

/// Reads the main content of the data folder on another thread while it lives, for the main scene to take when it is
/// built. The game starts one before it opens its window.
class MainContentAhead {
public:
    MainContentAhead();
    MainContentAhead(const MainContentAhead&) = delete;
    /// Waits for the reading.
    ~MainContentAhead();

    /// What was read ahead, if it was read from the data folder now in use and nothing has taken it yet; else what is
    /// read now. Throws StorageError as the readers do.
    static MainContent Take();

private:
    struct Sources {
        std::string world;
        std::string quests;
        std::string dialogues;
        std::map<std::string, std::string, std::less<>> tables;

        static Sources InDataFolder();
        MainContent Read() const;
        bool operator==(const Sources&) const = default;
    };

    Sources sources_;
    /// Emptied by Take, also in one that its owner declared const.
    mutable std::future<MainContent> content_;
};

}  // namespace tolvane
