/*
 * Gives the application its way into the sound system, passing nearly all calls on to a shared
 * VoiceBank. What it does itself is check parameter values, look for clip files and drive loopback
 * rendering, where Render alternates between mixing a block and advancing the voices by the length
 * of that block.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/voice_bank.h"

namespace engine {

AudioMixer::AudioMixer(std::filesystem::path clipFolder, AudioOutput output)
    : voices_(std::make_shared<VoiceBank>(std::move(clipFolder), output)) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Update(float seconds) {
    voices_->Update(seconds);
}

void AudioMixer::SetPaused(bool paused) {
    voices_->SetPaused(paused);
}

void AudioMixer::SetListenerPosition(Vec3 position) {
    voices_->SetListenerPosition(position);
}

void AudioMixer::AddGroup(std::string_view name) {
    voices_->AddGroup(name);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    float* target = voices_->FindParameter(parameter);
    // A NaN or infinity stored here would spread into the gain or pitch of the voices in the
    // group.
    if (!target || !std::isfinite(value)) return false;
    *target = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const float* value = voices_->FindParameter(parameter);
    return value ? std::optional(*value) : std::nullopt;
}

std::vector<std::string> AudioMixer::ClipVariants(std::string_view name) const {
    if (HasClip(name)) return {std::string(name)};
    std::vector<std::string> variants;
    // Counts up from 1 and stops at the first gap: with files _1, _2 and _4 the result holds two
    // names.
    while (true) {
        std::string next = std::string(name) + "_" + std::to_string(variants.size() + 1);
        if (!HasClip(next)) return variants;
        variants.push_back(std::move(next));
    }
}

bool AudioMixer::HasClip(std::string_view clip) const {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(voices_->ClipFile(clip), error);
}

float AudioMixer::ClipLength(std::string_view clip) const {
    // Opens the file afresh and drops it again, so asking for a length does not load the clip.
    const auto opened = AudioClip::Open(voices_->ClipFile(clip));
    return opened ? static_cast<float>(opened->Seconds()) : 0.0f;
}

bool AudioMixer::IsClipLoaded(std::string_view clip) const {
    return voices_->IsClipLoaded(clip);
}

bool AudioMixer::UnloadClip(std::string_view clip) {
    return voices_->UnloadClip(clip);
}

std::vector<float> AudioMixer::Render(float seconds) {
    constexpr std::size_t BlockSamples = 2048;
    const auto frames = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * RenderRate));
    std::vector<float> samples(frames * 2);
    // Lets waiting voices queue their first buffer before the first block is mixed.
    Update(0.0f);
    for (std::span<float> rest = samples; !rest.empty();) {
        const std::size_t count = std::min(BlockSamples, rest.size());
        voices_->Render(rest.first(count));
        // A full block is 1024 frames, about 0.023 seconds; such short steps let the channels
        // refill in time.
        Update(static_cast<float>(count) / 2 / RenderRate);
        rest = rest.subspan(count);
    }
    return samples;
}

}  // namespace engine
