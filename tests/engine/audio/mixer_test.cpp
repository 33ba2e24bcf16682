/*
 * Checks how long sounds last, when clips load and unload, and how loud a sound comes out. The
 * AudioPlayback tests run once on a Silent and once on a Loopback mixer and look only at state
 * such as IsPlaying. Tests that measure samples need Loopback, where Render returns them. The last
 * test drives a Device mixer in a child process and judges it by its exit code and its stderr.
 */
#include "engine/audio/mixer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "sound_measures.h"

namespace engine::test {
namespace {

constexpr const char* Effect = "level_up";
constexpr const char* Music = "grass_area_music";

// What a game can observe must not depend on whether anything is heard.
class AudioPlayback : public testing::TestWithParam<AudioOutput> {
protected:
    AudioPlayback() { source_.SetClip(Effect); }

    // Time is counted in lengths of Effect, so the tests hold whatever the clip's real length.
    // Loopback moves on by rendering, Silent by being told how much time went by.
    void Pass(float effectLengths) {
        const float seconds = effectLengths * mixer_.ClipLength(Effect);
        if (GetParam() == AudioOutput::Loopback) {
            mixer_.Render(seconds);
        } else {
            mixer_.Update(seconds);
        }
    }

    // Allows a twentieth of the effect's length either way: for 1.0 the source must still play at
    // 0.95 and have stopped at 1.05.
    void ExpectToEndAfter(float effectLengths) {
        Pass(effectLengths - 0.05f);
        EXPECT_TRUE(source_.IsPlaying());
        Pass(0.1f);
        EXPECT_FALSE(source_.IsPlaying());
    }

    // Must stay above source_, which is built from it and, being declared later, is destroyed
    // first.
    AudioMixer mixer_{BakedClips(), GetParam()};
    AudioSource source_{mixer_};
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioPlayback, testing::Values(AudioOutput::Silent, AudioOutput::Loopback),
                         [](const auto& output) {
                             return output.param == AudioOutput::Silent ? "Silent" : "Loopback";
                         });

TEST_P(AudioPlayback, ASoundLastsItsLengthOverItsPitch) {
    source_.Play();
    ExpectToEndAfter(1.0f);

    // The group comes first because its parameters are named after it; SetFloat refuses a name
    // whose group was not added. At pitch 2 the effect takes half its length.
    mixer_.AddGroup("SFX");
    ASSERT_TRUE(mixer_.SetFloat("SFX Pitch", 2.0f));
    source_.SetGroup("SFX");
    source_.PlayOneShot(Effect);
    ExpectToEndAfter(0.5f);
}

TEST_P(AudioPlayback, PausingASourceOrTheMixerKeepsThePlace) {
    source_.Play();
    Pass(0.25f);
    source_.Pause();
    EXPECT_FALSE(source_.IsPlaying());
    // Twice the effect's length goes by here and again under the mixer's pause. If either counted,
    // the sound would be over; only 0.25 + 0.25 is used up, which leaves 0.5.
    Pass(2.0f);
    source_.UnPause();
    Pass(0.25f);
    mixer_.SetPaused(true);
    Pass(2.0f);
    mixer_.SetPaused(false);
    ExpectToEndAfter(0.5f);
}

TEST_P(AudioPlayback, LoopingCanChangeAfterTheStart) {
    source_.Play();
    source_.Pause();
    source_.SetLoop(true);
    source_.UnPause();
    // Ends halfway through the third pass, so once looping is off just the other half remains.
    Pass(2.5f);
    source_.SetLoop(false);
    ExpectToEndAfter(0.5f);
}

TEST_P(AudioPlayback, AClipIsReleasedOnlyWhileItIsNotHeard) {
    source_.SetClip(Music);
    // Setting a clip does not load it; Play does.
    EXPECT_FALSE(mixer_.IsClipLoaded(Music));
    source_.Play();
    EXPECT_FALSE(mixer_.UnloadClip(Music));
    EXPECT_TRUE(mixer_.IsClipLoaded(Music));

    // A paused sound does not hold its clip. Unloading drops the sound too, so UnPause finds
    // nothing to resume, while Play loads the clip again and starts afresh.
    source_.Pause();
    EXPECT_TRUE(mixer_.UnloadClip(Music));
    EXPECT_FALSE(mixer_.IsClipLoaded(Music));
    source_.UnPause();
    EXPECT_FALSE(source_.IsPlaying());
    source_.Play();
    EXPECT_TRUE(source_.IsPlaying());
}

TEST_P(AudioPlayback, SoundsMoveWithTheirSourceAndEndWithIt) {
    source_.Play();
    AudioSource moved(std::move(source_));
    // The sound now belongs to moved, so stopping the emptied source must not reach it.
    source_.Stop();
    EXPECT_TRUE(moved.IsPlaying());
    // Assigning over a source ends its sound, and that is what lets the clip be unloaded.
    moved = AudioSource(mixer_);
    EXPECT_TRUE(mixer_.UnloadClip(Effect));
}

TEST_P(AudioPlayback, AFloodOfOneShotsSparesTheMusic) {
    AudioSource music(mixer_);
    music.SetClip(Music);
    music.Play();
    // All start before any time passes, so the ones that do play end together after one length.
    for (int i = 0; i < 300; ++i) source_.PlayOneShot(Effect);
    ExpectToEndAfter(1.0f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioMixer, ASourceMayOutliveIt) {
    // The optional lets the mixer be destroyed while the source still lives. From then on the
    // source must neither play nor reach for it.
    std::optional<AudioMixer> mixer(std::in_place, BakedClips(), AudioOutput::Loopback);
    AudioSource source(*mixer);
    source.PlayOneShot(Effect);
    mixer.reset();
    source.PlayOneShot(Effect);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioMixer, MissingAndDamagedClipsAreNotPlayed) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "damaged_clips";
    std::filesystem::create_directories(folder);
    // The file opens with the mark of a real Ogg page, so a look at the first bytes alone would
    // accept it. The unnamed stream closes at the end of the statement, which puts the text on
    // disk before the mixer looks.
    std::ofstream(folder / "damaged.ogg") << "OggS and nothing more";
    AudioMixer mixer(folder, AudioOutput::Loopback);
    AudioSource source(mixer);
    for (const char* clip : {"missing", "damaged"}) {
        source.PlayOneShot(clip);
        EXPECT_FALSE(source.IsPlaying()) << clip;
        EXPECT_EQ(mixer.ClipLength(clip), 0.0f) << clip;
    }
    std::filesystem::remove_all(folder);
}

TEST(AudioMixer, FindsTheVariantsOfAClip) {
    const AudioMixer mixer(BakedClips(), AudioOutput::Silent);
    // Numbered files answer to their shared stem; a clip without numbers is its own single
    // variant.
    EXPECT_EQ(mixer.ClipVariants("build"), (std::vector<std::string>{"build_1", "build_2"}));
    EXPECT_EQ(mixer.ClipVariants("insta_heal"), std::vector<std::string>{"insta_heal"});
    EXPECT_TRUE(mixer.ClipVariants("missing").empty());
}

TEST(AudioMixer, GroupLevelAndSourceVolumeScaleWhatIsHeard) {
    AudioMixer mixer(BakedClips(), AudioOutput::Loopback);
    mixer.AddGroup("SFX");
    const auto hear = [&](float decibels, float volume, float scale) {
        mixer.SetFloat("SFX Volume", decibels);
        // Ends with each call, so no sound carries over into the next measurement.
        AudioSource source(mixer);
        source.SetGroup("SFX");
        source.SetVolume(volume);
        source.PlayOneShot(Effect, scale);
        return mixer.Render(mixer.ClipLength(Effect) + 0.1f);
    };
    const double full = Level(hear(0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(Level(hear(-20.0f, 1.0f, 1.0f)), full - 20.0, 0.2);
    // Volume and scale multiply: 0.5 * 0.5 = 0.25, and 20 * log10(0.25) is about -12 dB.
    EXPECT_NEAR(Level(hear(0.0f, 0.5f, 0.5f)), full - 12.0, 0.2);
    EXPECT_EQ(Peak(hear(AudioMixer::MutedDecibels, 1.0f, 1.0f)), 0.0f);

    EXPECT_FALSE(mixer.SetFloat("Voice Volume", 0.0f));
    // A refused value leaves the old one in place, here the muted level from the last hearing.
    EXPECT_FALSE(mixer.SetFloat("SFX Volume", NAN));
    EXPECT_EQ(mixer.GetFloat("SFX Volume"), AudioMixer::MutedDecibels);
}

TEST(AudioMixer, APositionalSoundPansAndFadesWithDistance) {
    AudioMixer mixer(BakedClips(), AudioOutput::Loopback);
    mixer.SetListenerPosition({100.0f, 0.0f, 0.0f});
    const auto hear = [&](float x, float y) {
        AudioSource source(mixer);
        source.SetSpatialBlend(1.0f);
        source.SetDistances(10.0f, 30.0f);
        source.SetPosition({x, y, 0.0f});
        source.PlayOneShot(Effect);
        return mixer.Render(mixer.ClipLength(Effect) + 0.1f);
    };
    // 20 lies midway between the distances 10 and 30, where half the amplitude is left, about -6
    // dB. The source is straight above the listener, so panning does not disturb the left side
    // that Level reads.
    EXPECT_NEAR(Level(hear(100.0f, 20.0f)), Level(hear(100.0f, 0.0f)) - 6.0, 0.2);
    EXPECT_EQ(Peak(hear(100.0f, 31.0f)), 0.0f);
    const auto toTheRight = hear(110.0f, 0.0f);
    EXPECT_GT(Level(toTheRight, 1), Level(toTheRight, 0) + 3.0);
}

// Runs in a process of its own, before the sound library has chosen where its sound goes.
void PlayWithoutASoundDeviceAndExit() {
    // OpenAL Soft reads this when it picks a driver, so it must be set before the mixer exists. No
    // driver has this name.
    setenv("ALSOFT_DRIVERS", "nowhere", 1);
    std::string warning;
    Log::SetListener([&](LogLevel, std::string_view line) { warning = line; });
    AudioMixer mixer(BakedClips(), AudioOutput::Device);
    AudioSource source(mixer);
    source.PlayOneShot(Effect);
    // Waits up to 5 s of real time for the warning. Updating by 0 lets the mixer work without
    // using up any of the effect.
    for (int tries = 0; tries < 500 && warning.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        mixer.Update(0.0f);
    }
    mixer.Update(mixer.ClipLength(Effect) - 0.05f);
    const bool lastsItsLength = source.IsPlaying();
    mixer.Update(0.1f);
    // EXPECT_EXIT matches its pattern against what the child writes to stderr.
    std::fprintf(stderr, "%s\n", warning.c_str());
    std::exit(lastsItsLength && !source.IsPlaying() ? 0 : 1);
}

TEST(AudioMixerDeathTest, WithoutASoundDeviceTheGamePlaysOnInSilence) {
    // This style starts the test program anew for the child, where a plain fork would inherit
    // whatever the earlier tests had set up in the sound library.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutASoundDeviceAndExit(), testing::ExitedWithCode(0), "No sound device; playing on in silence");
}

}  // namespace
}  // namespace engine::test
