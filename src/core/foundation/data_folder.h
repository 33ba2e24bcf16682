#pragma once

#include <string>
#include <string_view>

/// Where the tables, texts and authored content are read from: the build's data folder, unless the launch names
/// another.
namespace tolvane::DataFolder {

/// The path of a file or folder in it, as `Path("world/world.yaml")`.
std::string Path(std::string_view relative);
/// An empty name is the build's folder.
void Set(std::string folder);

}  // namespace tolvane::DataFolder
