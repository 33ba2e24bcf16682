/*
 * Plays the game's sounds and music and unloads clips that have not been used for a while. Effects
 * go through a shared source, a pool of placed sources or one source for each clip type; music has
 * one looping source for each clip, and PlayMusic cross-fades between them. Each play restarts the
 * clip's unload countdown, and a music fade-in cancels it. The routines for fades and unloads are
 * kept by emitter and by clip, so that a new one can replace the old.
 */
#include "ui/audio/audio_manager.h"

#include "core/collections/list_extensions.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/math_helpers.h"
#include "core/helpers/string_extensions.h"
#include "core/settings/settings_manager.h"
#include "core/startup/game_settings.h"
#include "core/time/timer.h"
#include "engine/audio/mixer.h"
#include "engine/scene/services.h"
#include "ui/audio/audio_emitter.h"
#include "world/camera/pan_and_zoom.h"

namespace tolvane {

namespace {

/// The preferences of one group. The key of the volume also names the mixer's parameter.
struct Channel {
    std::string_view enabled;
    std::string_view volume;

    // The setting holds decibels, not percent. While the group is off the mixer is muted, but the
    // chosen volume is still saved and returns when the group is switched on.
    void SetVolume(float percent, bool save) const {
        const float decibels = MathHelper::PercentToDecibel(percent);
        const bool on = SettingsManager::GetSetting(enabled, true);
        Service<AudioMixer>().SetFloat(volume, on ? decibels : AudioMixer::MutedDecibels);
        if (save) SettingsManager::SetSetting(volume, decibels);
    }

    void SetEnabled(bool on) const {
        // The flag is stored first because SetVolume reads it back. The volume goes from decibels
        // to percent and back again, unsaved, with 0 dB when none is stored.
        SettingsManager::SetSetting(enabled, on);
        SetVolume(MathHelper::DecibelToPercent(SettingsManager::GetSetting(volume, 0.f)), false);
    }
};

constexpr Channel SFXChannel{SettingKey::SFXEnabled, SettingKey::SFXVolume};
constexpr Channel MusicChannel{SettingKey::MusicEnabled, SettingKey::MusicVolume};

}  // namespace

// Each type except None gets at least one name, which is what lets GetClip take the first element
// without a check.
std::map<ClipType, std::vector<std::string>> AudioManager::FindClips() {
    std::map<ClipType, std::vector<std::string>> clips;
    for (const ClipType type : EnumValues<ClipType>()) {
        if (type == ClipType::None) continue;
        const std::string name = StringExtensions::ToSnakeCase(EnumName(type));
        clips[type] = Service<AudioMixer>().ClipVariants(name);
        // Playing a missing clip is logged and silent, which serves the player better than a purchase cut short.
        if (clips[type].empty()) clips[type] = {name};
    }
    return clips;
}

void AudioManager::OnCreate() {
    InitAudioMixer();
    audioSource_ = GetObject().Get<AudioEmitter>();
    for (const auto& [type, clips] : audioClips) {
        for (const std::string& clip : clips) Service<AudioMixer>().UnloadClip(clip);
    }
}

void AudioManager::InitAudioMixer() {
    AudioMixer& mixer = Service<AudioMixer>();
    mixer.AddGroup(sfxGroup);
    mixer.AddGroup(musicGroup);
    SettingsManager::SetAudioToPreferences();
    mixer.SetFloat("SFX Pitch", GameSettings::get().sfxPitch);
    mixer.SetFloat("Music Pitch", GameSettings::get().musicPitch);
}

AudioEmitter& AudioManager::SpawnSource() {
    return *PrefabManager::Instance()->SpawnPrefab<AudioEmitter>(PrefabID::AudioSource, &GetObject());
}

std::string AudioManager::GetClip(ClipType clipType) {
    std::vector<std::string>& clips = audioClips.at(clipType);
    // The clip played last sits at the end and is left out of the draw, so variants do not repeat
    // back to back. Two variants simply alternate: from a, b it plays a and leaves b, a.
    return clips.size() > 1 ? ListExtensions::GetRandomElementExcludingLastAndMoveToEnd(clips) : clips.at(0);
}

void AudioManager::PlayOneShot(ClipType clipType, float volumeScale) {
    const std::string clip = GetClip(clipType);
    audioSource_->source.PlayOneShot(clip, volumeScale);
    StartUnload(clip);
}

void AudioManager::PlayAtLocation(ClipType clipType, Vec2 location, float volumeScale) {
    const std::string clip = GetClip(clipType);
    // A pooled emitter still has the settings of its last sound, so clip, position and volume are
    // set anew. It must be active before Play, since it was deactivated on its return to the pool.
    AudioEmitter& emitter = ClaimPlayAtLocationAudioSource();
    emitter.source.SetPosition(Vec3(location, PanAndZoom::Z));
    emitter.source.SetClip(clip);
    emitter.source.SetVolume(volumeScale);
    emitter.source.SetSpatialBlend(1);
    emitter.SetActive(true);
    emitter.source.Play();
    StartRoutine(CheckPlayAtLocationFinished(emitter));
    StartUnload(clip);
}

// The pool grows to the largest number of placed sounds that were in use at once.
AudioEmitter& AudioManager::ClaimPlayAtLocationAudioSource() {
    if (playAtLocationAudioSourcePool_.empty()) return SpawnSource();
    AudioEmitter& idle = *playAtLocationAudioSourcePool_.back();
    playAtLocationAudioSourcePool_.pop_back();
    return idle;
}

// Looks once a second, so an emitter can stay out of the pool for up to about a second after its
// sound ends.
Routine AudioManager::CheckPlayAtLocationFinished(Handle<AudioEmitter> emitter) {
    while (emitter->source.IsPlaying()) co_await Seconds(1);
    ReturnPlayAtLocationAudioSource(*emitter);
}

void AudioManager::ReturnPlayAtLocationAudioSource(AudioEmitter& emitter) {
    playAtLocationAudioSourcePool_.emplace_back(emitter);
    emitter.SetActive(false);
}

// Each type keeps its own emitter, so a call while the sound is running neither restarts nor
// overlaps it.
void AudioManager::PlayIfNotPlaying(ClipType clipType) {
    Handle<AudioEmitter>& emitter = audioSources_[clipType];
    if (!emitter) emitter = SpawnSource();
    if (emitter->source.IsPlaying()) return;
    emitter->source.SetClip(GetClip(clipType));
    emitter->source.Play();
    StartUnload(emitter->source.Clip());
}

void AudioManager::PlayMusic(ClipType music) {
    if (music == currentlyPlayingMusic_) return;
    const std::string clip = GetClip(music);
    // The order matters when the new piece is itself still fading out: it is given a fade-out here
    // along with the rest, and StopFadeRoutine below cancels that before the fade-in starts.
    FadeOutAllPlayingMusicSources();
    AudioEmitter& emitter = GetMusicSource(clip);
    StopFadeRoutine(emitter);
    fadeRoutines_[&emitter] = StartRoutine(FadeIn(emitter));
    currentlyPlayingMusic_ = music;
}

AudioEmitter& AudioManager::GetMusicSource(const std::string& clip) {
    Handle<AudioEmitter>& emitter = musicSources_[clip];
    if (emitter) return *emitter;
    emitter = SpawnSource();
    AudioSource& source = emitter->source;
    source.SetGroup(musicGroup);
    // Starts silent and paused, so that FadeIn has a playing source to resume and a volume of 0 to
    // rise from.
    source.SetVolume(0);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    source.Pause();
    return *emitter;
}

void AudioManager::FadeOutAllPlayingMusicSources() {
    for (auto& [clip, emitter] : musicSources_) {
        // Also for a piece that is still waiting for its first frame.
        StopFadeRoutine(*emitter);
        // Paused pieces have already faded out and had their unload started, so they are passed
        // over.
        if (!emitter->source.IsPlaying()) continue;
        fadeRoutines_[emitter.Get()] = StartRoutine(FadeOut(emitter));
        StartUnload(clip);
    }
}

void AudioManager::StopFadeRoutine(const AudioEmitter& emitter) {
    fadeRoutines_[&emitter].Stop();
}

Routine AudioManager::FadeIn(Handle<AudioEmitter> emitter) {
    co_await NextFrame();
    // The piece may have been fading out a moment ago with its unload already counting down, which
    // would otherwise take the clip away during play.
    StopUnload(emitter->source.Clip());
    // A clip still in memory resumes where it was paused; one that has been unloaded has to be
    // started again.
    if (Service<AudioMixer>().IsClipLoaded(emitter->source.Clip())) {
        emitter->source.UnPause();
    } else {
        emitter->source.Play();
    }
    co_await Fade(emitter, 1);
}

Routine AudioManager::FadeOut(Handle<AudioEmitter> emitter) {
    co_await Fade(emitter, 0);
    emitter->source.Pause();
}

Routine AudioManager::Fade(Handle<AudioEmitter> emitter, float target) {
    const float start = emitter->source.Volume();
    // The time shrinks with the distance, so an interrupted fade keeps its pace: from 0.5 to 1
    // takes half of crossFadeSeconds.
    const Timer timer(std::abs(target - start) * crossFadeSeconds);
    while (timer.GetTimeLeft() > TimeSpan{}) {
        emitter->source.SetVolume(Lerp(start, target, timer.GetPercentElapsed()));
        co_await NextFrame();
    }
    // The timer runs on while the app is paused, so the last step may have been anywhere.
    emitter->source.SetVolume(target);
}

void AudioManager::StartUnload(const std::string& clip) {
    // Stopping the old countdown first makes the delay run from the latest play, however often the
    // clip is used.
    StopUnload(clip);
    unloadRoutines_[clip] = StartRoutine(UnloadRoutine(clip));
}

void AudioManager::StopUnload(const std::string& clip) {
    unloadRoutines_[clip].Stop();
}

// The name is taken by value because the routine outlives the caller's string. If the mixer does
// not unload the clip, the routine tries again after another delay, and it ends once the clip is
// no longer loaded.
Routine AudioManager::UnloadRoutine(std::string clip) {
    AudioMixer& mixer = Service<AudioMixer>();
    do {
        co_await Seconds(unloadDelayAfterPlay);
    } while (mixer.IsClipLoaded(clip) && !mixer.UnloadClip(clip));
}

void AudioManager::SetSFXVolume(float percent, bool save) {
    SFXChannel.SetVolume(percent, save);
}

void AudioManager::SetMusicVolume(float percent, bool save) {
    MusicChannel.SetVolume(percent, save);
}

void AudioManager::SetSFXEnabled(bool enabled) {
    SFXChannel.SetEnabled(enabled);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    MusicChannel.SetEnabled(enabled);
}

}  // namespace tolvane
