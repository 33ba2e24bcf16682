#pragma once

#include <filesystem>
#include <map>
#include <string>

// A baked picture is one file: a line of text, then its pixels at several sizes (RGBA, each deflated). The line holds
//
//     WIDTH HEIGHT  PIVOT_X PIVOT_Y  LEFT TOP RIGHT BOTTOM  { LEVEL_WIDTH LEVEL_HEIGHT BYTES }...  visible COUNT
//     { LEFT TOP RIGHT BOTTOM }...  [opaque]
//
// and the index repeats it for each picture, after its name, its file and the offset of its first level. The visible
// boxes, in the pixels of the first level, hold every pixel that any level can show when it is filtered; drawing only
// them draws the same picture. "opaque" marks a picture whose every pixel is, at every level. An index without the
// boxes is of pictures baked before they were, which show whole.
namespace tolvane::bake {

std::string ReadText(const std::filesystem::path& file);
/// Whoever reads the file meanwhile sees the old text or the new.
void WriteWhole(const std::filesystem::path& file, const std::string& text);

/// The art folder: its palette, and the definitions that its pictures share.
class ArtFolder {
public:
    explicit ArtFolder(std::filesystem::path root);

    /// The picture as SVG that stands alone, with the definitions of its folders and the palette's colours put in.
    std::string Expand(const std::filesystem::path& picture) const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> palette_;
};

/// Changes whenever the result of Bake would.
std::string Fingerprint(const std::string& svg);
/// The contents of the baked file. Throws when the SVG is not valid.
std::string Bake(const std::string& svg);
/// The picture as a PNG file whose longer side is `side` pixels, for the desktop, which reads no baked file.
std::string BakePng(const std::string& svg, int side);

}  // namespace tolvane::bake
