#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {

class CanvasGroup;
class RectTransform;
class Renderer;
class SceneObject;
struct TweenState;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
/// Maps progress from 0 to 1 through the ease.
float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

/// Names a running change of a value over time. The change starts from whatever the value is at its first step, eases
/// out (OutQuad) unless told otherwise, goes on when the handle is dropped, and dies with its target. Every operation
/// on an empty or finished handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Reads the duration as units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Off: it stays after its end, to be played backwards or again.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    /// When it has played backwards to its start.
    Tween& OnRewind(std::function<void()> callback);
    /// However it ends: completed, killed, or with its target gone (so take care what the callback touches).
    Tween& OnKill(std::function<void()> callback);

    // Sequences only (see Sequence). The added tween must be new; the sequence takes it over.
    Tween& Append(Tween tween);
    /// Starts together with the tween appended last.
    Tween& Join(Tween tween);
    Tween& Insert(float atSeconds, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    /// Stops it where it stands, or with `complete` at its end.
    void Kill(bool complete = false);
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart();

    /// Not killed yet.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;

    bool await_ready() const { return !IsPlaying(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

private:
    template <class Field>
    Tween& Set(Field TweenState::*field, Field value);

    std::weak_ptr<TweenState> state_;
};

/// An empty timeline to append tweens to.
Tween Sequence(const Object& target);

Tween TweenFloat(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenVector(const Object& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);

Tween TweenMove(SceneObject& object, Vec2 to, float seconds);
Tween TweenMoveY(SceneObject& object, float to, float seconds);
Tween TweenLocalMove(SceneObject& object, Vec2 to, float seconds);
Tween TweenLocalMoveY(SceneObject& object, float to, float seconds);
Tween TweenScale(SceneObject& object, Vec2 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);
Tween TweenLocalRotation(SceneObject& object, float toDegrees, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenColor(Renderer& renderer, Color to, float seconds);
Tween TweenFade(Renderer& renderer, float toAlpha, float seconds);
Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds);

// A punch swings out by the amount and back, `vibrato` times a second, dying away; `elasticity` (0 to 1) is how far it
// swings the other way. A shake jumps about at random. Both end where they began. On a canvas they move the anchored
// position.
Tween PunchPosition(SceneObject& object, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato = 10, float randomnessDegrees = 90,
                    bool fadeOut = true);

}  // namespace engine
