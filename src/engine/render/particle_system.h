#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace engine {

/// What an effect looks like. Lengths are in the local units of its object: map units, or canvas units on a canvas.
struct ParticleSettings {
    /// Each particle draws its own value from min to max.
    struct Range {
        float min = 0;
        float max = min;
    };

    std::string_view sprite;
    BlendMode blend = BlendMode::Alpha;
    /// Particles a second while playing, and at once when it starts.
    float rate = 0;
    int burst = 0;
    /// Seconds of emitting; 0 goes on until it is stopped.
    float duration = 0;
    bool playOnCreate = true;
    Range lifetime{1};
    Range size{1};
    /// The size at the end of its life, as a factor.
    float growth = 1;
    Range speed{0};
    /// Degrees; 90 is up.
    Range direction{0, 360};
    /// Degrees a second.
    Range spin{0};
    /// Particles start anywhere in an ellipse of this size.
    Vec2 area{0, 0};
    Vec2 gravity{0, 0};
    /// Share of its speed that a particle loses each second.
    float drag = 0;
    /// Every particle also fades in quickly and out slowly.
    Color startColor;
    Color endColor = startColor;
    /// Particles stay where they were born when the object moves on.
    bool leavesTrail = false;
};

/// Emits and draws small sprites, on the map or on a canvas. It costs nothing while it has nothing to do, and never
/// draws from the shared random source. Play, Pause, Stop and Clear also reach the systems on child objects.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(const ParticleSettings& settings);

    /// Starts as the settings' rate.
    float emissionRate;

    void Play();
    void Pause();
    /// Stops emitting; the particles in the air live out their time.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    /// Emitting, or with particles still in the air.
    bool IsAlive() const { return !IsStopped() || !particles_.empty(); }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
    };

    void OnUpdate() override;
    /// Plays this system alone.
    void Start();
    void Advance(float seconds);

    ParticleSettings settings_;
    const Sprite* sprite_;
    State state_ = State::Stopped;
    std::vector<Particle> particles_;
    Random random_;
    Affine lastToWorld_;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
