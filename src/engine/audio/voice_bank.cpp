/*
 * Keeps the list of sounding voices and moves them through time, with or without a device. Play
 * and PlayOneShot go through Start, which loads the clip, adds a voice and calls Advance; Update
 * then calls Advance on each voice and drops the finished ones. Advance works out the mix from the
 * source, its group and the listener, and either feeds the voice's channel or, without a device,
 * ends the voice by its own clock. UpdateDevice runs first, so a device that has just arrived or
 * gone is taken into account in the same update.
 */
#include "engine/audio/voice_bank.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/log.h"

namespace engine {
namespace {

// Beyond this many voices, a new one-shot takes the place of the oldest.
constexpr std::size_t VoiceBudget = 48;
// The lower limit keeps the pitch above zero, as OpenAL requires, so a pitch parameter of 0 slows
// a sound to a hundredth and does not stop it.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 4.0f;
// Even a sound far to one side is heard a little in the other ear.
constexpr float WidestPan = 0.7f;

// 0 dB gives 1, -6 dB about 0.5 and -20 dB 0.1. The muted level gives exactly 0, where the formula
// would leave 0.0001.
float GainOf(float decibels) {
    return decibels <= AudioMixer::MutedDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

// Falls in a straight line: with distances from 2 to 10, a sound at 4 keeps 6 / 8 = 0.75. The two
// tests also cover a maximum at or below the minimum, so the division is not reached with a zero
// divisor.
float Attenuation(float distance, const AudioSourceSettings& source) {
    if (distance <= source.minDistance) return 1.0f;
    if (distance >= source.maxDistance) return 0.0f;
    return (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
}

}  // namespace

VoiceBank::VoiceBank(std::filesystem::path clipFolder, AudioOutput output) : clipFolder_(std::move(clipFolder)) {
    if (output == AudioOutput::Device) openingDevice_ = std::async(std::launch::async, AudioDevice::OpenDefault);
    if (output == AudioOutput::Loopback) {
        device_ = AudioDevice::OpenLoopback(AudioMixer::RenderRate);
        if (!device_) Log::Error("Cannot open the loopback sound device");
    }
}

void VoiceBank::Update(float seconds) {
    UpdateDevice();
    // Time stands still while paused, but the device has been looked after already.
    if (paused_) return;
    for (Voice& voice : voices_) Advance(voice, seconds);
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

void VoiceBank::Render(std::span<float> out) {
    if (device_ && !paused_) device_->Render(out);
}

void VoiceBank::SetPaused(bool paused) {
    paused_ = paused;
    if (device_) device_->SetPaused(paused);
}

void VoiceBank::AddGroup(std::string_view name) {
    groups_.try_emplace(std::string(name));
}

// The pointer leads into the group itself, so a write is heard at the next mix. It stays valid as
// groups are added, because map entries do not move.
float* VoiceBank::FindParameter(std::string_view name) {
    for (auto& [groupName, group] : groups_) {
        if (name == groupName + " Volume") return &group.decibels;
        if (name == groupName + " Pitch") return &group.pitch;
    }
    return nullptr;
}

std::filesystem::path VoiceBank::ClipFile(std::string_view clip) const {
    return clipFolder_ / (std::string(clip) + ".ogg");
}

bool VoiceBank::UnloadClip(std::string_view clip) {
    const auto loaded = clips_.find(clip);
    if (loaded == clips_.end()) return true;
    const auto usesClip = [&](const Voice& voice) { return voice.clip == loaded->second; };
    // All voices are checked before one is removed, so a refusal leaves everything as it was.
    if (std::ranges::any_of(voices_, [&](const Voice& voice) { return usesClip(voice) && !voice.paused; }))
        return false;
    std::erase_if(voices_, usesClip);
    clips_.erase(loaded);
    return true;
}

int VoiceBank::AddSource() {
    sources_.try_emplace(++lastSource_);
    return lastSource_;
}

void VoiceBank::RemoveSource(int source) {
    // The voices have to go first: MixOf looks up their source with at(), which throws once the
    // entry is erased.
    Stop(source);
    sources_.erase(source);
}

void VoiceBank::Configure(int source, const AudioSourceSettings& settings) {
    sources_.at(source) = settings;
    for (Voice& voice : voices_) {
        if (voice.source != source || voice.oneShot || voice.loop == settings.loop) continue;
        voice.loop = settings.loop;
        // What the channel has queued was read with the old setting.
        voice.channel.reset();
        // Makes a new channel at the voice's own time, so the sound carries on from about where it
        // was.
        Advance(voice, 0.0f);
    }
}

void VoiceBank::Play(int source, std::string_view clip) {
    // A source has one main voice, which the new sound replaces; its one-shots play on.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source && !voice.oneShot; });
    Start(source, clip, 1.0f, false);
}

void VoiceBank::PlayOneShot(int source, std::string_view clip, float volumeScale) {
    if (voices_.size() >= VoiceBudget) {
        // New voices are added at the back, so the first one-shot found is the oldest. If there is
        // none, the budget is exceeded rather than a main voice cut off.
        const auto oldest = std::ranges::find_if(voices_, &Voice::oneShot);
        if (oldest != voices_.end()) voices_.erase(oldest);
    }
    Start(source, clip, volumeScale, true);
}

void VoiceBank::SetSourcePaused(int source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.source != source) continue;
        voice.paused = paused;
        // Passes the change to the channel now instead of at the next update; zero seconds leave
        // the clock where it is.
        Advance(voice, 0.0f);
    }
}

void VoiceBank::Stop(int source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source; });
}

bool VoiceBank::IsPlaying(int source) const {
    return std::ranges::any_of(
        voices_, [&](const Voice& voice) { return voice.source == source && !voice.paused && !voice.finished; });
}

std::shared_ptr<AudioClip> VoiceBank::LoadClip(std::string_view clip) {
    if (const auto loaded = clips_.find(clip); loaded != clips_.end()) return loaded->second;
    auto opened = AudioClip::Open(ClipFile(clip));
    if (opened) {
        clips_.emplace(clip, opened);
    } else {
        // A failure is not remembered, so each further attempt to play the clip tries the file and
        // logs again.
        Log::Error("Cannot read the sound " + ClipFile(clip).string());
    }
    return opened;
}

void VoiceBank::Start(int source, std::string_view clip, float volumeScale, bool oneShot) {
    const auto loaded = LoadClip(clip);
    if (!loaded) return;
    // Without a device only the length is needed. This has to come before Advance, which creates
    // the reader that looks for the samples.
    if (device_) loaded->DecodeIfShort();
    Voice& voice = voices_.emplace_back();
    voice.source = source;
    voice.clip = loaded;
    voice.volumeScale = volumeScale;
    voice.oneShot = oneShot;
    voice.loop = !oneShot && sources_.at(source).loop;
    Advance(voice, 0.0f);
}

void VoiceBank::Advance(Voice& voice, float seconds) {
    if (voice.finished) return;
    const ChannelMix mix = MixOf(voice);
    const double length = voice.clip->Seconds();
    // The clock counts position in the clip, not time passed: half a second at pitch 2 adds one
    // second.
    if (!voice.paused && seconds > 0.0f) voice.seconds += static_cast<double>(seconds * mix.pitch);
    // In a clip of 5 seconds, 12.5 becomes 2.5. The time stays below the length, so a looping
    // voice does not finish in silence.
    if (voice.loop) voice.seconds = std::fmod(voice.seconds, length);
    if (!device_) {
        voice.finished = voice.seconds >= length;
        return;
    }
    // Covers a new voice, a device that arrived late and a changed loop setting alike: the channel
    // starts at the voice's current time.
    if (!voice.channel) voice.channel = std::make_unique<AudioChannel>(*device_, voice.clip, voice.seconds, voice.loop);
    // With a device the channel decides the end, since the clock may differ a little from what has
    // been heard.
    voice.finished = !voice.channel->Update(mix, voice.paused);
}

void VoiceBank::UpdateDevice() {
    // A wait of zero only polls, so the frame is not held up. After get() the future is no longer
    // valid, and this runs once.
    if (openingDevice_.valid() && openingDevice_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        device_ = openingDevice_.get();
        if (!device_) Log::Warning("No sound device; playing on in silence");
        // A pause made while the device was opening had no device to act on.
        if (device_ && paused_) device_->SetPaused(true);
    }
    if (device_ && !device_->IsConnected()) {
        Log::Warning("The sound device is gone; playing on in silence");
        // The channels refer to the device and must go before it. Their voices stay and continue
        // by the clock.
        for (Voice& voice : voices_) voice.channel.reset();
        device_.reset();
    }
}

ChannelMix VoiceBank::MixOf(const Voice& voice) const {
    const AudioSourceSettings& source = sources_.at(voice.source);
    const auto routed = groups_.find(source.group);
    const Group group = routed != groups_.end() ? routed->second : Group{};

    const Vec3 offset = source.position - listener_;
    const float distance = std::hypot(offset.x, offset.y, offset.z);
    // Blend 0 ignores distance and blend 1 applies it fully; at 0.5, an attenuation of 0.4 gives
    // 0.7.
    const float presence = std::lerp(1.0f, Attenuation(distance, source), source.spatialBlend);
    // Within the minimum distance the pan shrinks towards the centre, so a sound passing close by
    // does not jump from ear to ear: 1 to the right with a minimum of 4 gives 0.25. The test for
    // zero keeps 0 / 0 out.
    const float side = distance > 0.0f ? offset.x / std::max(distance, source.minDistance) : 0.0f;

    return {.gain = source.volume * voice.volumeScale * GainOf(group.decibels) * presence,
            .pitch = std::clamp(source.pitch * group.pitch, MinPitch, MaxPitch),
            .pan = side * WidestPan * source.spatialBlend};
}

}  // namespace engine
