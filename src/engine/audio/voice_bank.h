#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/device.h"
#include "engine/audio/mixer.h"

namespace engine {

// The workings behind AudioMixer, which owns it, and AudioSource. Every sound under way is a voice that keeps its own
// time; while there is a device it also has a channel, so the device may come late or go away without anyone noticing.
class VoiceBank {
public:
    VoiceBank(std::filesystem::path clipFolder, AudioOutput output);

    void Update(float seconds);
    void Render(std::span<float> out);
    void SetPaused(bool paused);
    void SetListenerPosition(Vec3 position) { listener_ = position; }

    void AddGroup(std::string_view name);
    // Null if there is no such parameter.
    float* FindParameter(std::string_view name);

    std::filesystem::path ClipFile(std::string_view clip) const;
    bool IsClipLoaded(std::string_view clip) const { return clips_.contains(clip); }
    bool UnloadClip(std::string_view clip);

    int AddSource();
    void RemoveSource(int source);
    void Configure(int source, const AudioSourceSettings& settings);
    void Play(int source, std::string_view clip);
    void PlayOneShot(int source, std::string_view clip, float volumeScale);
    void SetSourcePaused(int source, bool paused);
    void Stop(int source);
    bool IsPlaying(int source) const;

private:
    struct Group {
        float decibels = 0.0f;
        float pitch = 1.0f;
    };

    struct Voice {
        int source = 0;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        bool oneShot = false;
        bool loop = false;
        bool paused = false;
        bool finished = false;
        double seconds = 0.0;
        std::unique_ptr<AudioChannel> channel;
    };

    std::shared_ptr<AudioClip> LoadClip(std::string_view clip);
    void Start(int source, std::string_view clip, float volumeScale, bool oneShot);
    void Advance(Voice& voice, float seconds);
    void UpdateDevice();
    ChannelMix MixOf(const Voice& voice) const;

    std::filesystem::path clipFolder_;
    std::future<std::unique_ptr<AudioDevice>> openingDevice_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, Group, std::less<>> groups_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::map<int, AudioSourceSettings> sources_;
    std::vector<Voice> voices_;  // Oldest first. Declared after the device, which their channels need to the end.
    Vec3 listener_{0.0f, 0.0f, 0.0f};
    int lastSource_ = 0;
    bool paused_ = false;
};

}  // namespace engine
