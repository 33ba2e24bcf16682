/*
 * Turns the hits of a probe into a change of music, taking the first hit whose object carries a
 * zone.
 */
#include "ui/audio/audio_zone.h"

#include "ui/audio/audio_manager.h"

namespace tolvane {

void AudioZoneProbe::OnProbeComplete(std::span<BoxCollider* const> results) {
    for (const BoxCollider* hit : results) {
        if (const AudioZone* zone = hit->GetObject().Get<AudioZone>()) {
            AudioManager::Instance()->PlayMusic(zone->music);
            return;
        }
    }
}

}  // namespace tolvane
