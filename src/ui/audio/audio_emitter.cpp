/*
 * Ties each emitter's source to the shared mixer, which must therefore be available before an
 * emitter is constructed.
 */
#include "ui/audio/audio_emitter.h"

#include "engine/audio/mixer.h"
#include "engine/scene/services.h"
#include "ui/audio/audio_manager.h"

namespace tolvane {

AudioEmitter::AudioEmitter() : source(Service<AudioMixer>()) {
    source.SetGroup(AudioManager::sfxGroup);
}

}  // namespace tolvane
