#pragma once

namespace tolvane::bench {

/// Prints how many pixels each layer of one quiet map frame fills, on a new game and on the late save, in windows'
/// worth of pixels, and how many of them a window that keeps its last frame fills again in each frame. Throws when the
/// layers do not add up to the frame as it is drawn. docs/performance.md has it.
void PrintFillTable();

}  // namespace tolvane::bench
