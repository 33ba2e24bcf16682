/*
 * Plays the baked clips through a Loopback mixer and measures the samples that Render returns.
 * One-shot effects are found by walking the clip folder, while loops and music are named in a
 * list. Each clip gets an AudioSource of its own, which ends with the loop body and so keeps one
 * clip out of the next one's samples.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "sound_measures.h"

namespace engine::test {
namespace {

// Counts the samples of both sides, hence the 2, so an offset in whole milliseconds starts on a
// left sample. At 48000 frames a second it would be 96.
constexpr std::size_t Millisecond = AudioMixer::RenderRate / 1000 * 2;

// The sharpest bend in the wave of either side. A click is a bend far sharper than those around it.
float SharpestBend(std::span<const float> samples) {
    float sharpest = 0.0f;
    // A stride of 2 stays on one side. The run 0, 0.5, 0 bends by 1 and a straight slope by 0;
    // fewer than five samples give 0.
    for (std::size_t i = 4; i < samples.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(samples[i] - 2.0f * samples[i - 2] + samples[i - 4]));
    }
    return sharpest;
}

TEST(BakedClips, EveryEffectIsPromptAudibleAndUnclipped) {
    AudioMixer mixer(BakedClips(), AudioOutput::Loopback);
    int effects = 0;
    for (const auto& file : std::filesystem::directory_iterator(BakedClips())) {
        const std::string clip = file.path().stem().string();
        if (file.path().extension() != ".ogg" || clip.ends_with("_music")) continue;
        SCOPED_TRACE(clip);
        ++effects;
        AudioSource source(mixer);
        source.PlayOneShot(clip);
        const auto samples = mixer.Render(mixer.ClipLength(clip) + 0.1f);
        EXPECT_GT(Peak(std::span(samples).first(60 * Millisecond)), 0.01f);
        EXPECT_GT(Peak(samples), 0.1f);
        // A centred mono clip at full scale reaches about 0.6 on each side.
        EXPECT_LT(Peak(samples), 0.55f);
    }
    // Without this, a folder that holds no effects would pass.
    EXPECT_GT(effects, 0);
}

TEST(BakedClips, LoopsHaveNoGapOrClickAndMusicIsLevel) {
    AudioMixer mixer(BakedClips(), AudioOutput::Loopback);
    for (const std::string clip : {"grass_area_music", "dust_area_music", "mountain_area_music", "roulette_spin",
                                   "roulette_slow", "roulette_claim"}) {
        SCOPED_TRACE(clip);
        AudioSource source(mixer);
        source.SetClip(clip);
        source.SetLoop(true);
        source.Play();
        const float length = mixer.ClipLength(clip);
        // The windows below reach 100 ms back from the seam, and the unsigned start would wrap on
        // a very short clip.
        ASSERT_GT(length, 1.0f);
        const auto samples = mixer.Render(length + 0.2f);
        // Rounding to a whole frame before doubling puts the seam on the left sample that opens
        // the second pass.
        const auto seam = static_cast<std::size_t>(std::lround(length * AudioMixer::RenderRate)) * 2;
        const auto part = [&](std::size_t start, std::size_t count) {
            return std::span(samples).subspan(start, count);
        };

        for (std::size_t start = seam - 50 * Millisecond; start < seam + 50 * Millisecond; start += 5 * Millisecond) {
            EXPECT_GT(Level(part(start, 5 * Millisecond)), -60.0);
        }
        // The 2 ms on either side of the seam are left out, or a click there would raise the very
        // measure it is held against.
        const float ordinaryBend = std::max(SharpestBend(part(seam - 100 * Millisecond, 98 * Millisecond)),
                                            SharpestBend(part(seam + 2 * Millisecond, 98 * Millisecond)));
        EXPECT_LT(SharpestBend(part(seam - 2 * Millisecond, 4 * Millisecond)), 2.0f * ordinaryBend);

        if (!clip.ends_with("_music")) continue;
        EXPECT_GE(length, 60.0f);
        EXPECT_NEAR(Level(samples), -25.0, 2.0);
        EXPECT_LT(Peak(samples), 0.9f);
    }
}

}  // namespace
}  // namespace engine::test
