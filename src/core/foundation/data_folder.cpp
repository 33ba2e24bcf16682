#include "core/foundation/data_folder.h"

#include <filesystem>

#include <fmt/format.h>

#include "build_settings.h"
#include "engine/scene/process_wide.h"

namespace tolvane::DataFolder {
namespace {

engine::ProcessWide<std::string> chosenFolder;

/// The folder of that name that was installed with the running program, or else the one it was built with.
std::string Locate(std::string_view name, std::string_view builtWith) {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // Normal, for the path of a file that is missing to read as the player would find it.
    const std::filesystem::path installed =
        (program.parent_path() / build_settings::InstalledDataDir / name).lexically_normal();
    return std::filesystem::is_directory(installed, ignored) ? installed.string() : std::string(builtWith);
}

}  // namespace

std::string Path(std::string_view relative) {
    static const std::string usual = Locate("data", build_settings::DataDir);
    return fmt::format("{}/{}", chosenFolder->empty() ? usual : *chosenFolder, relative);
}

std::string Baked(std::string_view relative) {
    return fmt::format("{}/{}", Locate("baked", build_settings::BakedDir), relative);
}

void Set(std::string folder) {
    chosenFolder = std::move(folder);
}

}  // namespace tolvane::DataFolder
