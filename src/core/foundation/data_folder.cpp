#include "core/foundation/data_folder.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "engine/scene/process_wide.h"

namespace tolvane::DataFolder {
namespace {

engine::ProcessWide<std::string> chosenFolder;

}  // namespace

std::string Path(std::string_view relative) {
    return fmt::format("{}/{}", chosenFolder->empty() ? build_settings::DataDir : *chosenFolder, relative);
}

void Set(std::string folder) {
    chosenFolder = std::move(folder);
}

}  // namespace tolvane::DataFolder
