#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/math.h"

namespace engine {

class AudioMixer;
class VoiceBank;

// How a source sounds. A change reaches the sounds it is already playing, except for a change of clip.
struct AudioSourceSettings {
    std::string clip;   // What Play starts.
    std::string group;  // Empty for none.
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    Vec3 position{0.0f, 0.0f, 0.0f};
    float spatialBlend = 0.0f;
    float minDistance = 5.0f;
    float maxDistance = 25.0f;
};

// Something that makes sound: one clip that can be paused and looped, and any number of one-shots on top of it.
// Its sounds end with it. A source that was moved from, or that outlives its mixer, is silent but safe to use.
class AudioSource {
public:
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;

    // Starts the source's clip from its beginning. A missing or damaged clip is logged and not played.
    void Play();
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // True while the clip or a one-shot sounds; false while paused.
    bool IsPlaying() const;

    const std::string& Clip() const { return settings_.clip; }
    void SetClip(std::string clip) { settings_.clip = std::move(clip); }
    const std::string& Group() const { return settings_.group; }
    void SetGroup(std::string group);
    float Volume() const { return settings_.volume; }
    // From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    Vec3 Position() const { return settings_.position; }
    void SetPosition(Vec3 position);
    // 0 is heard alike everywhere; 1 is panned, and fades with its distance from the listener.
    void SetSpatialBlend(float blend);
    // A positional sound is at full volume within the first distance and fades evenly to nothing at the second.
    void SetDistances(float minDistance, float maxDistance);

private:
    void Publish();

    std::weak_ptr<VoiceBank> voices_;
    int id_ = 0;
    AudioSourceSettings settings_;
};

}  // namespace engine
