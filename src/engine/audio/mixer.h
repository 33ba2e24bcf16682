#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class VoiceBank;

enum class AudioOutput {
    Device,    // The default sound device, opened in the background. Without one this is the same as Silent.
    Silent,    // Nothing is heard, but sounds take their time, counted by Update alone.
    Loopback,  // Sound is mixed on request, by Render.
};

// Plays the Ogg files of one folder, each known by its file name without the extension. Sounds are started through an
// AudioSource and routed to groups, whose level and pitch are named parameters. The application owns the one mixer
// and updates it every frame, on the main thread.
class AudioMixer {
public:
    static constexpr float MutedDecibels = -80.0f;
    static constexpr int RenderRate = 44100;

    AudioMixer(std::filesystem::path clipFolder, AudioOutput output);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Takes real, unscaled seconds.
    void Update(float seconds);
    // Holds every sound where it is and lets the device sleep.
    void SetPaused(bool paused);
    void SetListenerPosition(Vec3 position);

    // Exposes the parameters "<name> Volume" (decibels, at first 0) and "<name> Pitch" (a speed factor, at first 1).
    // Adding a group again changes nothing.
    void AddGroup(std::string_view name);
    // False if there is no such parameter or the value is not finite.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // The clip of that name if there is one, else those of "<name>_1", "<name>_2" and so on that exist.
    std::vector<std::string> ClipVariants(std::string_view name) const;
    bool HasClip(std::string_view clip) const;
    // In seconds; 0 if the clip is missing or damaged.
    float ClipLength(std::string_view clip) const;
    // A clip is loaded by playing it.
    bool IsClipLoaded(std::string_view clip) const;
    // Fails while the clip is playing. Sources that are paused on it are stopped.
    bool UnloadClip(std::string_view clip);

    // Loopback only: lets the time pass, in place of Update, and returns its sound as interleaved stereo samples.
    std::vector<float> Render(float seconds);

private:
    friend class AudioSource;

    std::shared_ptr<VoiceBank> voices_;
};

}  // namespace engine
