#include "core/foundation/data_folder.h"

#include <filesystem>

#include <fmt/format.h>

#include "build_settings.h"
#include "engine/scene/process_wide.h"

namespace tolvane::DataFolder {
namespace {

engine::ProcessWide<std::string> chosenFolder;

/// The build's, for a program that runs where the build put it, else the folder of that name that was installed with
/// the running program. Never by what exists: an installed game without its data names the file that it misses,
/// rather than play on the build's.
std::string Locate(std::string_view name, std::string_view builtWith) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    if (folder == build_settings::ProgramsDir) return std::string(builtWith);
    // Normal, for the path of a file that is missing to read as the player would find it.
    return (folder / build_settings::InstalledDataDir / name).lexically_normal().string();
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
