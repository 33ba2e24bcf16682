#pragma once

#include <string>
#include <string_view>

/// Where the tables, texts and authored content are read from: the build's, for a program that runs from the build,
/// else the folder installed with the program, unless the launch names another.
namespace tolvane::DataFolder {

/// The path of a file or folder in it, as `Path("world/world.yaml")`.
std::string Path(std::string_view relative);
/// The path of something that the build has baked: "art" or "audio".
std::string Baked(std::string_view relative);
/// An empty name is the usual folder.
void Set(std::string folder);

}  // namespace tolvane::DataFolder
