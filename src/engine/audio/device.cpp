/*
 * Wraps OpenAL: a device with its one context, and channels that each stream a clip through one
 * source. A channel cycles six buffers between its idle list and the source's queue: Update
 * applies the mix, looks at the source's state, then lets Refill take back played buffers and
 * queue one more block from the ClipReader. OpenAL calls on sources act on the current context, so
 * a channel makes its device current before it touches its source or buffers.
 */
#include "engine/audio/device.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

// At 44100 Hz a buffer lasts about 0.37 seconds, so the six of a channel hold some 2.2 seconds.
constexpr int FramesPerBuffer = 16384;

}  // namespace

struct AudioDevice::Handles {
    ~Handles() {
        // The order matters: a context has to be released before it is destroyed, and a device
        // cannot be closed while it still has a context.
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    return WithContext(std::move(handles), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate) {
    auto handles = std::make_unique<Handles>();
    handles->device = alcLoopbackOpenDeviceSOFT(nullptr);
    auto device = WithContext(std::move(handles), {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (device) device->loopback_ = true;
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::WithContext(std::unique_ptr<Handles> handles, std::vector<int> attributes) {
    // A failed open ends up here as a null device. On both early returns the destructor of the
    // handles closes whatever was opened.
    if (!handles->device) return nullptr;
    // The limiter keeps a pile of simultaneous effects from clipping.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // The attributes are pairs of key and value ended by the single 0 added above, so callers pass
    // theirs without a terminator.
    handles->context = alcCreateContext(handles->device, attributes.data());
    if (!handles->context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != handles_->context) alcMakeContextCurrent(handles_->context);
}

bool AudioDevice::IsConnected() const {
    // Starts as true, so a query that writes nothing counts as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(handles_->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void AudioDevice::SetPaused(bool paused) {
    // A loopback device moves on only when it is rendered, so there is nothing to halt.
    if (loopback_) return;
    if (paused) {
        alcDevicePauseSOFT(handles_->device);
    } else {
        alcDeviceResumeSOFT(handles_->device);
    }
}

void AudioDevice::Render(std::span<float> out) {
    // OpenAL counts frames here: 2048 floats of stereo are 1024 frames.
    if (loopback_) alcRenderSamplesSOFT(handles_->device, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

AudioChannel::AudioChannel(AudioDevice& device, std::shared_ptr<const AudioClip> clip, double startSeconds, bool loop)
    : device_(device), reader_(std::move(clip), startSeconds, loop) {
    device_.MakeCurrent();
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    idleBuffers_.assign(buffers_.begin(), buffers_.end());
    // The mixer works out distance itself; the position only pans.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    // Without this OpenAL would apply its own distance falloff on top of the mixer's gain.
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    if (reader_.Clip().channels == 2) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioChannel::~AudioChannel() {
    device_.MakeCurrent();
    // The source goes first, since a buffer still attached to a source cannot be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

bool AudioChannel::Update(const ChannelMix& mix, bool paused) {
    device_.MakeCurrent();
    Apply(mix);
    // Read before the refill: a source that stops in between would otherwise replay the buffers it has just finished.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A new source is in the initial state, not stopped. One that stopped before the reader was
    // drained has merely run dry, and is filled and started again below.
    if (state == AL_STOPPED && drained_) return false;
    if (paused) {
        if (state == AL_PLAYING) alSourcePause(source_);
        return true;
    }
    Refill();
    if (state != AL_PLAYING) alSourcePlay(source_);
    // Nothing queued after a refill means nothing left to hear, as when the reader was started at
    // the very end of its clip.
    return idleBuffers_.size() < buffers_.size();
}

void AudioChannel::Apply(const ChannelMix& mix) {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    // The speakers stand 30 degrees to either side.
    const float side = mix.pan * 0.5f;
    // Pan 1 gives x 0.5 and z about -0.87, a point at distance 1 and 30 degrees to the right of
    // straight ahead.
    alSource3f(source_, AL_POSITION, side, 0.0f, -std::sqrt(1.0f - side * side));
}

void AudioChannel::Refill() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());

    // One buffer at a time: decoding two seconds at once would hold up the frame that starts the sound.
    const AudioClip& clip = reader_.Clip();
    if (!drained_ && !idleBuffers_.empty()) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(FramesPerBuffer * clip.channels));
        const std::size_t count = reader_.Read(samples);
        // A short block marks the end of the clip. A looping reader fills the block as long as its
        // clip yields samples, so it does not drain.
        drained_ = count < samples.size();
        // The buffer stays on the idle list, as it was not queued.
        if (count == 0) return;
        alBufferData(idleBuffers_.back(), clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(std::int16_t)), clip.rate);
        alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
        idleBuffers_.pop_back();
    }
}

}  // namespace engine
