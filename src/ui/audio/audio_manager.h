#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "ui/audio/clip_type.h"

namespace tolvane {

class AudioEmitter;

/// Plays every sound and the music, and maps the player's settings to the mixer. Its own object carries an
/// AudioEmitter. A clip is held in memory only for a while after it was last played.
class AudioManager : public Component, public SceneSingleton<AudioManager> {
public:
    static constexpr const char* sfxGroup = "SFX";
    static constexpr const char* musicGroup = "Music";

    /// Interchangeable clips for each type.
    std::map<ClipType, std::vector<std::string>> audioClips;
    float crossFadeSeconds = 5;
    float unloadDelayAfterPlay = 300;

    /// The clips that the mixer has for each type.
    static std::map<ClipType, std::vector<std::string>> FindClips();

    void PlayOneShot(ClipType clipType, float volumeScale = 1);
    void PlayAtLocation(ClipType clipType, Vec2 location, float volumeScale = 1);
    void PlayIfNotPlaying(ClipType clipType);
    /// Cross-fades. A piece that was faded out goes on from where it was.
    void PlayMusic(ClipType music);
    ClipType CurrentlyPlayingMusic() const { return currentlyPlayingMusic_; }
    /// Never the same one twice in a row, when there are several.
    std::string GetClip(ClipType clipType);

    /// The percentages run from 0 to 1.
    void SetSFXVolume(float percent, bool save);
    void SetMusicVolume(float percent, bool save);
    void SetSFXEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);

protected:
    void OnCreate() override;

private:
    void InitAudioMixer();
    AudioEmitter& SpawnSource();

    AudioEmitter& GetMusicSource(const std::string& clip);
    void FadeOutAllPlayingMusicSources();
    void StopFadeRoutine(const AudioEmitter& emitter);
    Routine FadeIn(Handle<AudioEmitter> emitter);
    Routine FadeOut(Handle<AudioEmitter> emitter);
    Routine Fade(Handle<AudioEmitter> emitter, float target);

    void StartUnload(const std::string& clip);
    void StopUnload(const std::string& clip);
    Routine UnloadRoutine(std::string clip);

    AudioEmitter& ClaimPlayAtLocationAudioSource();
    void ReturnPlayAtLocationAudioSource(AudioEmitter& emitter);
    Routine CheckPlayAtLocationFinished(Handle<AudioEmitter> emitter);

    Handle<AudioEmitter> audioSource_;
    std::vector<Handle<AudioEmitter>> playAtLocationAudioSourcePool_;
    std::map<ClipType, Handle<AudioEmitter>> audioSources_;
    std::map<std::string, Handle<AudioEmitter>> musicSources_;
    std::map<const AudioEmitter*, RoutineHandle> fadeRoutines_;
    std::map<std::string, RoutineHandle> unloadRoutines_;
    ClipType currentlyPlayingMusic_ = ClipType::None;
};

}  // namespace tolvane
