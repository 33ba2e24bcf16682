/*
 * Forwards playback calls to a VoiceBank under the id it gave this source. The bank is held weakly
 * and locked for each call, so once it is gone the calls do nothing. Setters change the local
 * settings first and then publish the whole set.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/voice_bank.h"

namespace engine {
namespace {

// Not-a-number becomes 0.
float Fraction(float value) {
    // Comparisons with not-a-number are false, so it takes the zero branch.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

AudioSource::AudioSource(AudioMixer& mixer) : voices_(mixer.voices_), id_(mixer.voices_->AddSource()) {}

AudioSource::~AudioSource() {
    if (const auto voices = voices_.lock()) voices->RemoveSource(id_);
}

// Moving empties the other's weak pointer, so its destructor does not remove the source that now
// lives here.
AudioSource::AudioSource(AudioSource&& other) noexcept = default;

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    // After the swaps, the temporary holds this object's former source and removes it on return.
    // Assigning a source to itself swaps its own state back.
    AudioSource taken(std::move(other));
    std::swap(voices_, taken.voices_);
    std::swap(id_, taken.id_);
    std::swap(settings_, taken.settings_);
    return *this;
}

void AudioSource::Play() {
    // The clip travels with the call because SetClip does not publish.
    if (const auto voices = voices_.lock()) voices->Play(id_, settings_.clip);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (const auto voices = voices_.lock()) voices->PlayOneShot(id_, clip, Fraction(volumeScale));
}

void AudioSource::Pause() {
    if (const auto voices = voices_.lock()) voices->SetSourcePaused(id_, true);
}

void AudioSource::UnPause() {
    if (const auto voices = voices_.lock()) voices->SetSourcePaused(id_, false);
}

void AudioSource::Stop() {
    if (const auto voices = voices_.lock()) voices->Stop(id_);
}

bool AudioSource::IsPlaying() const {
    const auto voices = voices_.lock();
    return voices && voices->IsPlaying(id_);
}

void AudioSource::SetGroup(std::string group) {
    settings_.group = std::move(group);
    Publish();
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = Fraction(volume);
    Publish();
}

void AudioSource::SetPitch(float pitch) {
    // Negative values and not-a-number become 0; there is no upper limit.
    settings_.pitch = pitch > 0.0f ? pitch : 0.0f;
    Publish();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    Publish();
}

void AudioSource::SetPosition(Vec3 position) {
    settings_.position = position;
    Publish();
}

void AudioSource::SetSpatialBlend(float blend) {
    settings_.spatialBlend = Fraction(blend);
    Publish();
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    settings_.minDistance = minDistance;
    settings_.maxDistance = maxDistance;
    Publish();
}

void AudioSource::Publish() {
    if (const auto voices = voices_.lock()) voices->Configure(id_, settings_);
}

}  // namespace engine
