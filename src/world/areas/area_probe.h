#pragma once

#include "ui/audio/probe.h"

namespace tolvane {

/// Records in the LocationManager which area lies under the middle of the screen.
class AreaProbe : public Probe {
protected:
    void OnProbeComplete(std::span<BoxCollider* const> results) override;
};

}  // namespace tolvane
