/*
 * Builds ready-made tweens out of a begin and an apply function for StartTween. Change goes from
 * the value found at the first step to a given one; Wobble runs through a list of offsets and
 * returns to where it began, and punches and shakes differ only in how they fill that list. Many
 * of the functions hold plain references to the object, so the target passed along must be that
 * object: tweens whose target is gone are no longer stepped.
 */
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/math/random.h"
#include "engine/time/frame_time.h"
#include "engine/time/tween_state.h"

namespace engine {
namespace {

float Distance(float a, float b) {
    return std::abs(b - a);
}
float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
float Distance(Color a, Color b) {
    // Treats alpha as a fourth axis: fading from 1 to 0 with the same colour is a distance of 1.
    // Distances matter only to speed-based tweens.
    return std::hypot(glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)), a.a - b.a);
}

/// From whatever `get` answers at the first step.
template <class Value, class Get, class Set>
Tween Change(const Object& target, Value to, float seconds, Get get, Set set) {
    // Shared because two separate functions use it: the first fills it in, the second reads it at
    // every step.
    auto from = std::make_shared<Value>();
    // At t = 1 the target value is set as given, free of rounding. An ease that answers beyond 1
    // carries the value past the target.
    return StartTween(
        target, seconds, [=] { return Distance(*from = get(), to); },
        [=](float t) { set(t == 1 ? to : *from + (to - *from) * t); });
}

/// Moves a value through a row of offsets from its start, evenly spaced in time, and back to the start.
template <class Get, class Set>
Tween Wobble(const Object& target, std::vector<Vec2> offsets, float seconds, Get get, Set set) {
    // The zeros at both ends make the movement start and finish at the start value; n offsets give
    // n + 1 legs.
    offsets.insert(offsets.begin(), Vec2(0));
    offsets.emplace_back(0);
    auto start = std::make_shared<Vec2>();
    const auto begin = [=] {
        *start = get();
        // There is no single distance to report, so a speed-based wobble would get a duration of
        // 0.
        return 0.0f;
    };
    const auto apply = [=](float t) {
        // Three offsets make five points and four legs: t = 0.6 gives 2.4, which is leg 2, 0.4 of
        // the way along. At t = 1 the position is 4, and the cap keeps it at the end of leg 3.
        const float position = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        const std::size_t leg = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
        set(*start + SmoothStep(offsets[leg], offsets[leg + 1], position - static_cast<float>(leg)));
    };
    // Each leg is smoothed by itself; the default ease on top would crowd the swings towards the
    // beginning.
    return StartTween(target, seconds, begin, apply).SetEase(Ease::Linear);
}

Tween WobblePosition(SceneObject& object, std::vector<Vec2> offsets, float seconds) {
    // Looked up once, when the tween is made; without a rect the local position is moved instead.
    RectTransform* rect = object.GetRect();
    return Wobble(
        object, std::move(offsets), seconds,
        [&object, rect] { return rect ? rect->AnchoredPosition() : Vec2(object.LocalPosition()); },
        [&object, rect](Vec2 value) { rect ? rect->SetAnchoredPosition(value) : object.SetLocalPosition(value); });
}

/// The strength, from 1 down, of each of the swings that fit the time.
std::vector<float> Swings(float seconds, int vibrato) {
    // The count is that of Wobble's legs, one more than the strengths. Half a second at 10 gives 5
    // legs and the strengths 1, 0.8, 0.6 and 0.4. The lower limit of 2 leaves at least one swing
    // however short the time.
    const int count = std::clamp(SaturatingCast<int>(seconds * static_cast<float>(vibrato)), 2, 1000);
    std::vector<float> strengths;
    strengths.reserve(count);
    for (int i = 0; i < count - 1; ++i) strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(count));
    return strengths;
}

std::vector<Vec2> PunchOffsets(Vec2 amount, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    for (const float strength : Swings(seconds, vibrato)) {
        // Every second swing goes the other way, scaled by the elasticity. An amount of 10 at 0.5
        // with the strengths above gives 10, -4, 6, -2; at 0 it only returns to the start.
        offsets.push_back(amount * strength * (offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return offsets;
}

}  // namespace

Tween TweenFloat(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the given number, not one read from the target.
    return Change(
        target, to, seconds, [from] { return from; }, std::move(set));
}

Tween TweenVector(const Object& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return Change(
        target, to, seconds, [from] { return from; }, std::move(set));
}

Tween TweenMove(SceneObject& object, Vec2 to, float seconds) {
    return Change(
        object, to, seconds, [&] { return Vec2(object.Position()); }, [&](Vec2 v) { object.SetPosition(v); });
}

Tween TweenMoveY(SceneObject& object, float to, float seconds) {
    // x is read anew at each step, so something else may move the object sideways meanwhile.
    return Change(
        object, to, seconds, [&] { return object.Position().y; },
        [&](float y) { object.SetPosition(Vec2(object.Position().x, y)); });
}

Tween TweenLocalMove(SceneObject& object, Vec2 to, float seconds) {
    return Change(
        object, to, seconds, [&] { return Vec2(object.LocalPosition()); }, [&](Vec2 v) { object.SetLocalPosition(v); });
}

Tween TweenLocalMoveY(SceneObject& object, float to, float seconds) {
    return Change(
        object, to, seconds, [&] { return object.LocalPosition().y; },
        [&](float y) { object.SetLocalPosition(Vec2(object.LocalPosition().x, y)); });
}

Tween TweenScale(SceneObject& object, Vec2 to, float seconds) {
    return Change(
        object, to, seconds, [&] { return object.LocalScale(); }, [&](Vec2 v) { object.SetLocalScale(v); });
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
    return TweenScale(object, Vec2(to), seconds);
}

Tween TweenLocalRotation(SceneObject& object, float toDegrees, float seconds) {
    return Change(
        object, toDegrees, seconds, [&] { return object.LocalRotation(); },
        [&](float degrees) { object.SetLocalRotation(degrees); });
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return Change(
        rect, to, seconds, [&] { return rect.AnchoredPosition(); }, [&](Vec2 v) { rect.SetAnchoredPosition(v); });
}

Tween TweenColor(Renderer& renderer, Color to, float seconds) {
    return Change(
        renderer, to, seconds, [&] { return renderer.color; }, [&](Color color) { renderer.color = color; });
}

Tween TweenFade(Renderer& renderer, float toAlpha, float seconds) {
    // Touches alpha alone, so changes made to the other channels during the fade remain.
    return Change(
        renderer, toAlpha, seconds, [&] { return renderer.color.a; }, [&](float a) { renderer.color.a = a; });
}

Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds) {
    return Change(
        group, toAlpha, seconds, [&] { return group.alpha; }, [&](float a) { group.alpha = a; });
}

Tween PunchPosition(SceneObject& object, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return WobblePosition(object, PunchOffsets(amount, seconds, vibrato, elasticity), seconds);
}

Tween PunchScale(SceneObject& object, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Wobble(
        object, PunchOffsets(amount, seconds, vibrato, elasticity), seconds, [&] { return object.LocalScale(); },
        [&](Vec2 v) { object.SetLocalScale(v); });
}

Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato, float randomnessDegrees,
                    bool fadeOut) {
    // Shakes started in the same frame share this seed.
    Random random(Time::FrameCount());
    float degrees = random.Range(0.0f, 360.0f);
    std::vector<Vec2> offsets;
    for (const float share : Swings(seconds, vibrato)) {
        // Turns half a circle, give or take the randomness: with 90 the next direction lies 90 to
        // 270 degrees from the last.
        degrees += 180 + random.Range(-randomnessDegrees, randomnessDegrees);
        offsets.push_back(Affine::From({0, 0}, degrees, {1, 1}).xAxis * strength * (fadeOut ? share : 1));
    }
    // The path is fixed here, so a restart or a further loop repeats the same shake.
    return WobblePosition(object, std::move(offsets), seconds);
}

}  // namespace engine
