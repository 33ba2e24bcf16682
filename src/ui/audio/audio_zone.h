#pragma once

#include "ui/audio/clip_type.h"
#include "ui/audio/probe.h"

namespace tolvane {

/// Gives the stretch of the map that the collider on its object covers a piece of music.
class AudioZone : public Component {
public:
    /// The layer for that collider.
    static constexpr LayerMask Layer = 1 << 8;

    ClipType music = ClipType::GrassAreaMusic;
};

/// Plays the music of the zone under the middle of the screen.
class AudioZoneProbe : public Probe {
protected:
    void OnProbeComplete(std::span<BoxCollider* const> results) override;
};

}  // namespace tolvane
