/*
 * Builds the decorative effects and registers a builder for each under its PrefabID. Canvas
 * effects are trees of boxes whose emitters are nodes of no size, while effects on the map are
 * plain scene objects that get particle systems with a sorting layer and order. Twinkles,
 * StarBurst and Ripples only return settings, so a caller must pass sizes that fit its own space:
 * tens and hundreds on the canvas, a few units on the map.
 */
#include "ui/effects/effects.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/timed_lifetime.h"
#include "core/loading/dust_particle.h"
#include "engine/render/particle_system.h"
#include "ui/layout/kit.h"
#include "ui/layout/motion.h"

namespace tolvane {

namespace {

constexpr Color Sand = Color::FromHex(0xeedcb0);
constexpr Color Ember = Color::FromHex(0xff7a2e);
constexpr Color Magic = Color::FromHex(0x9be8ff);
constexpr Color ConfettiColors[] = {theme::Brass, Color::FromHex(0xe8523f), Color::FromHex(0x5aa2f0),
                                    Color::FromHex(0x7ccf52)};

// For effects on the map, which must state their place in the drawing order. A higher order within
// the same layer is drawn in front, so the parts of one effect are stacked by this number.
void AddParticles(SceneObject& object, const ParticleSettings& settings, SortingLayer layer, int order = 0) {
    auto& particles = object.Add<ParticleSystem>(settings);
    particles.sortingLayer = layer;
    particles.sortingOrder = order;
}

/// Particles in the middle of a box of the canvas.
Node Emitter(const ParticleSettings& settings) {
    // With no size of its own, the node leaves the layout around it alone, and its particles
    // spread from a single point or from the area in their settings.
    return Stack().Size(0).With<ParticleSystem>(settings);
}

/// Takes no room in the box that it is spawned under, and stands in its middle.
Box CanvasEffect(std::string name, std::initializer_list<Node> parts) {
    return Stack(parts).Name(std::move(name)).Floating().Size(0);
}

// The size also sets the pace, so that small and large twinkles look alike. A size of 44 gives
// sparks of 22 to 44 that drift at up to 26.4, and a size of 0.7 gives 0.35 to 0.7 at up to 0.42.
ParticleSettings Twinkles(Vec2 area, float size, float rate, Color color) {
    return {.sprite = "fx/spark",
            .rate = rate,
            .lifetime = {0.6f, 1.1f},
            .size = {size * 0.5f, size},
            .growth = 0.4f,
            .speed = {0, size * 0.6f},
            .spin = {-90, 90},
            .area = area,
            .startColor = color};
}

// The stars leave at between half and the full speed, so 720 gives 360 to 720 and the burst fills
// a disc rather than a thin ring. The star sizes are fixed in canvas units, which makes this unfit
// for effects on the map.
ParticleSettings StarBurst(int count, float speed, Color color) {
    return {.sprite = "fx/star",
            .burst = count,
            .duration = 0.1f,
            .lifetime = {0.6f, 1.1f},
            .size = {22, 46},
            .growth = 0.5f,
            .speed = {speed * 0.5f, speed},
            .spin = {-240, 240},
            .drag = 1.8f,
            .startColor = color};
}

/// A ring that spreads again and again.
ParticleSettings Ripples(float size) {
    // The burst of one shows a ring at once, where the rate alone would leave a gap before the
    // first. At a rate of 1.1 and a lifetime of 1.1, a new ring starts shortly before the last one
    // ends.
    return {.sprite = "fx/ring",
            .rate = 1.1f,
            .burst = 1,
            .lifetime = {1.1f},
            .size = {size},
            .growth = 2.2f,
            .startColor = theme::Cream,
            .endColor = theme::Brass};
}

// Cloud size, speed and area follow from the width: 3 gives puffs of 0.84 to 1.44 over an area of
// 3 by 1.8. Counts, lifetimes, gravity and star sizes don't scale, so a wider cloud is thinner
// unless they are changed too.
SceneObject& Dust(std::string name, float width) {
    SceneObject& root = SceneObject::Create(std::move(name));
    AddParticles(root,
                 {.sprite = "fx/dust",
                  .burst = 20,
                  .duration = 0.1f,
                  .lifetime = {0.7f, 1.2f},
                  .size = {width * 0.28f, width * 0.48f},
                  .growth = 1.6f,
                  .speed = {width * 0.2f, width * 0.7f},
                  .spin = {-50, 50},
                  .area = {width, width * 0.6f},
                  .gravity = {0, 0.8f},
                  .drag = 2.5f,
                  .startColor = theme::Cream,
                  .endColor = Sand},
                 SortingLayer::Effects);
    // A child object holds the stars, as they need settings and an order of their own. Order 1
    // puts them in front of the dust, and the directions from 30 to 150 fan them upwards before
    // gravity pulls them back.
    AddParticles(root.AddChild("Stars"),
                 {.sprite = "fx/star",
                  .burst = 10,
                  .duration = 0.1f,
                  .lifetime = {0.5f, 0.7f},
                  .size = {0.3f, 0.6f},
                  .speed = {width, width * 1.8f},
                  .direction = {30, 150},
                  .spin = {-300, 300},
                  .gravity = {0, -9},
                  .startColor = theme::Brass},
                 SortingLayer::Effects, 1);
    root.Add<DustParticle>();
    return root;
}

SceneObject& BuyEffect() {
    // The box refers to the scene object already made, so children can still be added below
    // although the variable is const.
    const Box root = CanvasEffect(
        "BuyFX", {Emitter(StarBurst(18, 720, theme::Brass)), Emitter(Twinkles({480, 480}, 44, 9, theme::Cream))});
    // One emitter has one start colour, so each colour gets its own. Four colours with a burst of
    // 14 make 56 pieces, and another colour in the array adds 14 more.
    for (const Color color : ConfettiColors) {
        root.Children({Emitter({.sprite = "fx/confetti",
                                .burst = 14,
                                .duration = 0.1f,
                                .lifetime = {1.4f, 2.2f},
                                .size = {16, 26},
                                .speed = {400, 1000},
                                .direction = {30, 150},
                                .spin = {-400, 400},
                                .gravity = {0, -800},
                                .drag = 1.2f,
                                .startColor = color})});
    }
    return root;
}

SceneObject& ForgeEffect() {
    // The stars burst once, while the sparks start with 20 and keep coming at their rate. Additive
    // blending brightens the places where sparks overlap, and the positive gravity lifts them
    // instead of letting them fall.
    return CanvasEffect("ForgeFX", {
                                       Emitter(StarBurst(26, 860, Ember)),
                                       Emitter({.sprite = "fx/spark",
                                                .blend = BlendMode::Additive,
                                                .rate = 26,
                                                .burst = 20,
                                                .lifetime = {1, 1.8f},
                                                .size = {16, 36},
                                                .growth = 0.3f,
                                                .speed = {120, 340},
                                                .direction = {50, 130},
                                                .area = {340, 140},
                                                .gravity = {0, 60},
                                                .startColor = theme::Brass,
                                                .endColor = Ember}),
                                   });
}

SceneObject& SkillUnlockEffect() {
    const Box root = CanvasEffect("AlchemistSkillUnlock", {
                                                              Emitter({.sprite = "fx/ring",
                                                                       .burst = 1,
                                                                       .duration = 0.1f,
                                                                       .lifetime = {0.6f},
                                                                       .size = {90},
                                                                       .growth = 3,
                                                                       .startColor = Magic}),
                                                              Emitter(StarBurst(16, 380, Magic)),
                                                          });
    // The root removes itself, so whoever spawns it need not keep track of it. Emission lasts 0.1
    // and the longest star 1.1, so all is gone by about 1.2, before the 2 seconds are up. Longer
    // lifetimes need a longer delay here.
    return root.With<DestroyInTime>().Set(&DestroyInTime::secondsUntilDestroy, 2);
}

// Fills the box that it is put under instead of shrinking to its middle, because the highlight has
// to follow the button's outline. The margin of -12 pushes it out on each side, so a button of 200
// by 80 gets a highlight of 224 by 104. The area of the twinkles is fixed and doesn't follow the
// button.
SceneObject& ClickMeButtonEffect() {
    // clang-format off
    return Stack({
        Picture("ui/highlight").Set(&Image::color, theme::Brass).Fill().Margin(-12).With<Pulse>().Set(&Pulse::scale, 1.07f),
        Emitter(Twinkles({240, 110}, 36, 7, theme::Cream)),
    }).Name("ClickMeButtonFX").Floating().Fill();
    // clang-format on
}

SceneObject& ClickMeEffect() {
    SceneObject& root = SceneObject::Create("ClickMeFX");
    // The rings take order -1 and the twinkles 2, which leaves 0 and 1 for a marker drawn between
    // them.
    AddParticles(root, Ripples(1.6f), SortingLayer::Markers, -1);
    AddParticles(root.AddChild("Twinkles"), Twinkles({2.6f, 2.6f}, 0.7f, 5, theme::Cream), SortingLayer::Markers, 2);
    return root;
}

/// Embers that rise behind the head of a boss's marker.
SceneObject& BossIconEffect() {
    SceneObject& root = SceneObject::Create("BossIconFX");
    root.SetLocalPosition(Vec2(0, 0.9f));
    // The narrow range of directions, 20 degrees to either side of straight up, keeps the embers
    // in a column, and order -1 is what puts them behind the marker.
    AddParticles(root,
                 {.sprite = "fx/glow",
                  .rate = 9,
                  .lifetime = {0.9f, 1.4f},
                  .size = {0.9f, 1.4f},
                  .growth = 0.3f,
                  .speed = {0.6f, 1.1f},
                  .direction = {70, 110},
                  .area = {1.1f, 0.7f},
                  .startColor = Ember,
                  .endColor = theme::Crimson},
                 SortingLayer::Markers, -1);
    return root;
}

/// Sparks that fly from the head of the blacksmith's marker.
SceneObject& ForgingEffect() {
    SceneObject& root = SceneObject::Create("BlacksmithForging");
    root.SetLocalPosition(Vec2(0, 0.85f));
    // Order 2 keeps the sparks in front, unlike the boss's embers. Gravity of -7 against speeds of
    // 2.5 to 4 bends their paths down within their short lives.
    AddParticles(root,
                 {.sprite = "fx/spark",
                  .rate = 12,
                  .lifetime = {0.5f, 0.8f},
                  .size = {0.3f, 0.55f},
                  .growth = 0.4f,
                  .speed = {2.5f, 4},
                  .direction = {30, 150},
                  .gravity = {0, -7},
                  .startColor = theme::Brass,
                  .endColor = Ember},
                 SortingLayer::Markers, 2);
    return root;
}

}  // namespace

// Hands over functions, not finished objects. Each builder must return a reference to an object
// that lives on in the scene.
void AddEffectTemplates(PrefabManager& prefabs) {
    // Dust takes arguments, so it needs a lambda to fit. The return type must be written out, as a
    // deduced one would drop the reference.
    prefabs.Add(PrefabID::ParticleDust, []() -> SceneObject& { return Dust("ParticleDust", 3); });
    prefabs.Add(PrefabID::ParticleDustBig, []() -> SceneObject& { return Dust("ParticleDustBig", 4.2f); });
    prefabs.Add(PrefabID::BuyFX, BuyEffect);
    prefabs.Add(PrefabID::ForgeFX, ForgeEffect);
    prefabs.Add(PrefabID::AlchemistSkillUnlock, SkillUnlockEffect);
    prefabs.Add(PrefabID::ClickMeButtonFX, ClickMeButtonEffect);
    prefabs.Add(PrefabID::ClickMeFX, ClickMeEffect);
    prefabs.Add(PrefabID::BossIconFX, BossIconEffect);
    prefabs.Add(PrefabID::BlacksmithForging, ForgingEffect);
}

}  // namespace tolvane
