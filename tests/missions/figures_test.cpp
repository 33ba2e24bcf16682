/*
 * Checks how figures in the scene get their rigs, when they move and that they look different.
 * SpawnFigure puts a proxy in the middle of the view, and Portray draws it into a small bitmap
 * whose pixel values can be compared. Two portraits taken a moment apart show whether a figure is
 * animated, and a set of portraits shows whether two of them look alike.
 */
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "heroes/hero/hero_id.h"
#include "missions/figures/character_model.h"
#include "missions/figures/character_proxy.h"
#include "missions/figures/character_shoot.h"
#include "play/game_test.h"

namespace tolvane {
namespace {

class FiguresTest : public GameTest {
protected:
    /// In the middle of the view.
    static CharacterProxy& SpawnFigure(HeroID hero) {
        auto& proxy = SceneObject::Create("Figure").Add<CharacterProxy>();
        proxy.GetObject().SetPosition(Camera::Main()->View().Center());
        proxy.Init(hero);
        return proxy;
    }

    /// The figure alone, on black, as the brightness of each pixel.
    static std::vector<int> Portray(CharacterProxy& proxy) {
        constexpr int Side = 60;
        DrawList list;
        Painter painter(list, Vec2(Side));
        painter.transform = Affine::From({Side / 2, 10}, 0, Vec2(25));
        proxy.Draw(painter);
        const Bitmap frame(list);
        std::vector<int> brightness;
        // Pixels are read row by row, so index 61 is the second pixel of the second row. The green
        // channel alone stands for the brightness.
        for (int at = 0; at < Side * Side; ++at) brightness.push_back(frame.At(at % Side, at / Side).g);
        return brightness;
    }
};

TEST_F(FiguresTest, RigsArePooledAndAReusedOneDropsItsModel) {
    std::vector<CharacterProxy*> figures;
    for (int count = 0; count < 5; ++count) figures.push_back(&SpawnFigure(HeroID::Xin));
    EXPECT_EQ(figures[4]->RealCharacter()->GetObject().LocalPosition().x, 20);

    const Handle<CharacterShoot> rig = figures[1]->RealCharacter();
    const Handle<CharacterModel> model = rig->Character();
    // The figure is destroyed while enabled, so its rig has to be switched off on the way back to
    // the pool. The next figure gets that same rig, and a frame later the handle to the old model
    // is empty.
    figures[1]->Enable();
    figures[1]->GetObject().Destroy();
    game.Frame();
    EXPECT_FALSE(rig->IsActiveInScene());
    EXPECT_EQ(SpawnFigure(HeroID::Tom).RealCharacter().Get(), rig.Get());
    game.Frame();
    EXPECT_FALSE(model);
    EXPECT_THROW(SpawnFigure(HeroID::None), std::out_of_range);
}

TEST_F(FiguresTest, OnlyAWalkingFigureOnScreenIsFilmed) {
    CharacterProxy& figure = SpawnFigure(HeroID::Xin);
    // Tells whether the picture changes within 0.2 seconds. Both portraits use Portray's own
    // transform, not the camera's.
    const auto moves = [&] {
        game.Draw();
        const std::vector<int> before = Portray(figure);
        game.Wait(0.2);
        return Portray(figure) != before;
    };
    EXPECT_FALSE(moves());
    figure.Enable();
    EXPECT_TRUE(moves());
    figure.GetObject().SetPosition(Vec2(900, 900));
    EXPECT_FALSE(moves());
    figure.GetObject().SetPosition(Camera::Main()->View().Center());
    EXPECT_TRUE(moves());
}

TEST_F(FiguresTest, EveryHeroLooksDifferentAndTurns) {
    std::set<std::vector<int>> pictures;
    for (const HeroID hero : EnumValues<HeroID>()) {
        if (hero == HeroID::None) continue;
        for (const float heading : {0.0f, 180.0f}) {
            CharacterProxy& figure = SpawnFigure(hero);
            figure.SetRotation(heading);
            // The set spans the whole loop, so a picture may match neither the same hero's other
            // heading nor any earlier hero.
            EXPECT_TRUE(pictures.insert(Portray(figure)).second) << EnumName(hero);
            figure.GetObject().Destroy();
        }
    }
}

}  // namespace
}  // namespace tolvane
