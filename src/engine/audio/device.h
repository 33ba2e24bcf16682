#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {

// An OpenAL device and its context, owned by the mixer.
class AudioDevice {
public:
    // Empty if there is no device. May take a while, and may be called on any thread.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback(int rate);
    ~AudioDevice();

    void MakeCurrent() const;
    bool IsConnected() const;
    void SetPaused(bool paused);
    // Loopback only; interleaved stereo.
    void Render(std::span<float> out);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> WithContext(std::unique_ptr<Handles> handles, std::vector<int> attributes);

    std::unique_ptr<Handles> handles_;
    bool loopback_ = false;
};

// What a sound finally comes to, after its source, its group and the listener have had their say.
struct ChannelMix {
    float gain = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;  // From -1 (left) to 1. Stereo clips ignore it.
};

// One sound on a device, fed up to two seconds ahead, a little more each frame, so that a slow frame is not heard. Must
// not outlive the device.
class AudioChannel {
public:
    AudioChannel(AudioDevice& device, std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Applies the mix and tops up the queue. Returns false once the last sample has been heard.
    bool Update(const ChannelMix& mix, bool paused);

private:
    void Apply(const ChannelMix& mix);
    void Refill();

    AudioDevice& device_;
    ClipReader reader_;
    unsigned source_ = 0;
    std::array<unsigned, 6> buffers_{};
    std::vector<unsigned> idleBuffers_;
    bool drained_ = false;
};

}  // namespace engine
