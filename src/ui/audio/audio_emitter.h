#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace tolvane {

/// An audio source on a scene object. It plays through the effects group unless told otherwise, and falls silent when
/// its object is deactivated.
class AudioEmitter : public Component {
public:
    AudioEmitter();

    AudioSource source;

protected:
    void OnDisable() override { source.Stop(); }
};

}  // namespace tolvane
