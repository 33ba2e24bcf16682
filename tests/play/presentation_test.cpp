/*
 * Checks what a player sees and hears: that templates spawn without errors, that map markers stay
 * hidden under the fog, and that music and battle sounds are audible without clipping. The sound
 * test measures samples that the game collects while its time is advanced.
 */
#include "core/foundation/prefab_manager.h"
#include "engine/audio/sound_measures.h"
#include "engine/render/fog_of_war.h"
#include "missions/mission_fixture.h"
#include "ui/audio/audio_manager.h"

namespace tolvane {
namespace {

using engine::test::Level;
using engine::test::Peak;

class PresentationTest : public MissionTest {
protected:
    // Clears the samples first, so the result holds only what sounded during these seconds.
    std::vector<float> Listen(double seconds) {
        game.sound.clear();
        game.Wait(seconds);
        return game.sound;
    }
};

// A picture that is missing would be logged as an error.
TEST_F(PresentationTest, EveryTemplateSpawns) {
    for (const PrefabID id : EnumValues<PrefabID>()) {
        ASSERT_TRUE(PrefabManager::Instance()->HasPrefab(id)) << EnumName(id);
        SceneObject& copy = PrefabManager::Instance()->SpawnPrefab(id);
        EXPECT_FALSE(copy.GetAllInChildren<Component>(true).empty()) << EnumName(id);
        copy.Destroy();
        game.Frame();
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << EnumName(id);
    }
}

TEST_F(PresentationTest, NoMarkerShowsThroughTheFogOfALoadedGame) {
    Conquer({LocationID::WatchTower});
    game.Restart();
    const FogOfWar& fog = *Runtime::Get().FindAll<FogOfWar>().at(0);
    int inTheClear = 0;
    for (Location* location : LocationManager::Instance()->GetAllLocations()) {
        for (const Renderer* renderer : location->GetObject().GetAllInChildren<SpriteRenderer>()) {
            // Renderers that are inactive or sorted below the fog cannot show through it. For the
            // others, a negative depth means that the location lies clear of the fog.
            if (!renderer->IsActiveInScene() || renderer->sortingLayer < fog.sortingLayer) continue;
            EXPECT_LT(fog.DepthAt(location->GetObject().Position()), 0) << EnumName(location->locationID);
            ++inTheClear;
        }
    }
    // Without this the test would pass even if the loop had skipped every renderer.
    EXPECT_GT(inTheClear, 0);
}

TEST_F(PresentationTest, MusicAndABattleAreHeardAndDoNotClip) {
    game.options.audio = AudioOutput::Loopback;
    game.Restart();
    game.Wait(5);
    const std::vector<float> music = Listen(5);
    for (const int side : {0, 1}) EXPECT_GT(Level(music, side), -40);

    Recruit(HeroID::Xin);
    Recruit(HeroID::Aendia);
    Send({HeroID::Xin, HeroID::Aendia}, LocationID::WatchTower);
    ASSERT_TRUE(WaitForReplay(LocationID::WatchTower));
    EXPECT_LT(Peak(Listen(5)), 0.99f);

    // With the music off, only the battle can reach the level below. What sounds in the 0.2
    // seconds after the switch is dropped, since listening starts afresh.
    AudioManager::Instance()->SetMusicEnabled(false);
    game.Wait(0.2);
    EXPECT_GT(Level(Listen(3)), -40) << "the blows make no sound";
}

}  // namespace
}  // namespace tolvane
