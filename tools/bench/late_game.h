#pragma once

#include <functional>
#include <string>

#include "drive/driver.h"
#include "drive/player/hands.h"

namespace tolvane {
class MissionLocation;
}

namespace tolvane::bench {

/// A running game on a private copy of the late save, at 60 frames a second. Its files are on disk but never flushed.
/// There is one at a time.
class LateGame {
public:
    /// Has the automatic player open the last area, unless an earlier run has left its save in the build folder.
    static void PrepareSave();

    LateGame();
    LateGame(const LateGame&) = delete;
    ~LateGame();

    /// The mission farthest from the castle that can be attacked.
    MissionLocation& FarthestMission() const;
    /// Sends as many heroes there as may go.
    void SendParty();
    /// Builds the frame's draw lists and unpacks the pictures that they need: all but the rasteriser's work.
    const DrawList& Draw();
    /// Throws if the game has logged an error, since a figure would then be that of a broken game.
    void RequireNoErrors();

private:
    std::string home_;
    /// Held as the desktop holds it, so that each save checks the folder as there, and works inside it.
    HeldFolder lock_;
    DiskFiles files_;

public:
    drive::Driver driver;
    drive::Hands hands{driver};
};

/// The processor time of this thread, which a busy machine disturbs far less than the wall clock.
double CpuSeconds();
/// The least time that the call takes in that many tries.
double CpuSecondsOf(int tries, const std::function<void()>& call);
/// Runs the call in a child process, so that it warms no cache of this one, and returns its result.
double InChildProcess(const std::function<double()>& call);

}  // namespace tolvane::bench
