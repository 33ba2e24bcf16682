/*
 * Plays music and sounds in a running game, then looks at the emitters below the audio manager and
 * at the mixer to see what is heard, how loudly, and which clips are loaded.
 */
#include "ui/audio/audio_manager.h"

#include "engine/audio/mixer.h"
#include "engine/scene/services.h"
#include "play/game_test.h"
#include "ui/audio/audio_emitter.h"
#include "ui/audio/audio_zone.h"

namespace tolvane {
namespace {

class AudioManagerTest : public GameTest {
protected:
    static std::vector<AudioEmitter*> Emitters() {
        return AudioManager::Instance()->GetObject().GetAllInChildren<AudioEmitter>();
    }

    static const AudioSource& SourceOf(std::string_view clip) {
        for (const AudioEmitter* emitter : Emitters()) {
            if (emitter->source.Clip() == clip) return emitter->source;
        }
        throw std::out_of_range(std::string(clip));
    }
};

TEST_F(AudioManagerTest, EveryTypeHasClipsAndNoneComesTwiceInARow) {
    AudioManager& audio = *AudioManager::Instance();
    for (const auto& [type, clips] : audio.audioClips) {
        EXPECT_TRUE(Service<AudioMixer>().HasClip(clips.at(0))) << EnumName(type);
    }
    // A single pair could differ by chance; twenty leave little room for that.
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(audio.GetClip(ClipType::Attack), audio.GetClip(ClipType::Attack));
}

TEST_F(AudioManagerTest, MusicFollowsTheZoneAndCrossFadesFromWhereItIs) {
    AudioManager& audio = *AudioManager::Instance();
    game.Wait(1.5);
    game.Away(30);
    game.Wait(0.2);
    const AudioSource& grass = SourceOf("grass_area_music");
    EXPECT_EQ(grass.Volume(), 1) << "a pause during the fade left the music quiet";

    // The probe picks music by zone and would compete with the calls below.
    audio.GetObject().Get<AudioZoneProbe>()->StopProbe();
    audio.PlayMusic(ClipType::DustAreaMusic);
    game.Wait(2);
    // Two seconds take off 0.4. Back at that rate, the missing 0.4 needs 2 of the next 2.2
    // seconds, while a fade from 0 would only reach 0.44.
    EXPECT_NEAR(grass.Volume(), 0.6, 0.03);
    audio.PlayMusic(ClipType::GrassAreaMusic);
    game.Wait(2.2);
    EXPECT_EQ(grass.Volume(), 1);
    EXPECT_FALSE(SourceOf("dust_area_music").IsPlaying());

    game.frameSeconds = 0.25;
    game.Wait(301);
    // Out of use for five minutes, the clip is unloaded, and the next PlayMusic has to bring it
    // back.
    EXPECT_FALSE(Service<AudioMixer>().IsClipLoaded("dust_area_music"));
    EXPECT_TRUE(grass.IsPlaying());
    audio.PlayMusic(ClipType::DustAreaMusic);
    game.Wait(1);
    EXPECT_TRUE(SourceOf("dust_area_music").IsPlaying());
}

TEST_F(AudioManagerTest, MutingKeepsTheLevelAcrossARestart) {
    const auto level = [] { return *Service<AudioMixer>().GetFloat("SFX Volume"); };
    AudioManager::Instance()->SetSFXVolume(0.1f, true);
    AudioManager::Instance()->SetSFXEnabled(false);
    EXPECT_EQ(level(), -80);
    game.Restart();
    EXPECT_EQ(level(), -80);
    AudioManager::Instance()->SetSFXEnabled(true);
    // A volume of 0.1 is 20 * log10(0.1) = -20 decibels, remembered while the mute held the mixer
    // at -80.
    EXPECT_NEAR(level(), -20, 0.001);
}

TEST_F(AudioManagerTest, PositionalSourcesAreReused) {
    const auto playTwo = [&] {
        for (int sound = 0; sound < 2; ++sound) AudioManager::Instance()->PlayAtLocation(ClipType::CoinFast, {0, 0});
        game.Wait(4);
        return Emitters().size();
    };
    // The sounds end within the 4 seconds, so the second round finds their emitters free and adds
    // none.
    const std::size_t afterFirst = playTwo();
    EXPECT_EQ(playTwo(), afterFirst);
}

}  // namespace
}  // namespace tolvane
