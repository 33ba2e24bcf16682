/*
 * Simulates and draws one system's particles in its object's local space. Start sets the state to
 * playing and emits the burst; from then on OnUpdate first moves and ages the living particles,
 * then emits the new ones that the rate has earned. Stopping ends only the emission, so updates go
 * on until the last particle has expired, while a pause freezes everything. Draw derives size,
 * colour and fade from each particle's age and changes no state.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/process_wide.h"
#include "engine/time/frame_time.h"

namespace engine {
namespace {

constexpr int MostParticles = 500;
/// Shares of a particle's life.
constexpr float FadeIn = 0.1f, FadeOut = 0.4f;

/// Gives every system a different seed, and the same ones in every run.
ProcessWide<int> systemsMade;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings)
    : emissionRate(settings.rate), settings_(settings), sprite_(Sprite::Get(settings.sprite)), random_(++*systemsMade) {
    sortingLayer = SortingLayer::Effects;
}

void ParticleSystem::OnCreate() {
    if (settings_.playOnCreate) Start();
}

void ParticleSystem::Start() {
    // A paused system just resumes here; only one that was stopped gets a fresh clock and its
    // burst.
    if (std::exchange(state_, State::Playing) != State::Stopped) return;
    elapsed_ = owed_ = 0;
    Emit(settings_.burst);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) {
        // Pausing a stopped system would make the next Start take it for a resume and leave out
        // the burst.
        if (system->IsPlaying()) system->state_ = State::Paused;
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->state_ = State::Stopped;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const auto draw = [this](ParticleSettings::Range range) { return random_.Range(range.min, range.max); };
    // Advance does not run while there are no particles, so the stored transform may be old and
    // would shift the new ones by the object's whole move since then.
    if (particles_.empty()) lastToWorld_ = GetObject().LocalToWorld();
    for (count = std::min(count, MostParticles - static_cast<int>(particles_.size())); count > 0; --count) {
        Particle particle{};
        // The square root spreads particles evenly over the ellipse: a draw of 0.25 gives distance
        // 0.5, so the inner quarter of the area gets a quarter of them.
        const float distance = std::sqrt(random_.Value());
        particle.position = Direction(draw({0, 360})) * distance * settings_.area / 2.0f;
        const float speed = draw(settings_.speed);
        particle.velocity = Direction(draw(settings_.direction)) * speed;
        particle.lifetime = draw(settings_.lifetime);
        particle.size = draw(settings_.size);
        particle.spin = draw(settings_.spin);
        particle.angle = particle.spin == 0 ? 0 : draw({0, 360});
        particles_.push_back(particle);
    }
}

void ParticleSystem::OnUpdate() {
    if (IsPaused() || (IsStopped() && particles_.empty())) return;
    const float seconds = Time::DeltaTime();
    if (!particles_.empty()) Advance(seconds);
    if (!IsPlaying()) return;

    elapsed_ += seconds;
    // The state stays Playing until the last particle is gone, so Play has no effect on this
    // system before then.
    if (settings_.duration > 0 && elapsed_ >= settings_.duration) {
        if (particles_.empty()) state_ = State::Stopped;
        return;
    }
    // Fractions carry over between frames: at 30 a second and 0.02 second frames, 0.6 grows to
    // 1.2, one particle is emitted and 0.2 stays owed.
    owed_ += std::max(emissionRate, 0.0f) * seconds;
    if (owed_ < 1) return;
    Emit(FloorToInt(owed_));
    owed_ -= std::floor(owed_);
}

void ParticleSystem::Advance(float seconds) {
    if (settings_.leavesTrail) {
        const Affine& toWorld = GetObject().LocalToWorld();
        // Takes a position to the world by the old transform and back by the new one, which
        // cancels the object's move.
        const Affine stayPut = toWorld.Inverse() * std::exchange(lastToWorld_, toWorld);
        for (Particle& particle : particles_) particle.position = stayPut * particle.position;
    }
    // Without the clamp a long frame would reverse the motion: drag 2 over 0.6 seconds gives -0.2.
    const float kept = Clamp01(1 - settings_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings_.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Rect ParticleSystem::LocalBounds() const {
    Rect bounds;
    for (const Particle& particle : particles_) bounds = bounds.Union({particle.position, particle.position});
    // Growth below 1 counts as 1, since a particle starts at its full size.
    return bounds.Grown(settings_.size.max * std::max(settings_.growth, 1.0f));
}

void ParticleSystem::Draw(Painter& painter) {
    if (!sprite_) return;
    // The longer side becomes 1, so a 64 by 32 sprite gets a 1 by 0.5 area and a particle's size
    // is its longer side.
    const Rect area = Rect::FromCenter({0, 0}, sprite_->size / std::max(sprite_->size.x, sprite_->size.y));
    Painter own = painter;
    own.blend = settings_.blend;
    for (const Particle& particle : particles_) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float size = particle.size * Lerp(1.0f, settings_.growth, life);
        Color shade = Lerp(settings_.startColor, settings_.endColor, life);
        // The smallest factor wins: 0.5 at life 0.05, 1 from 0.1 to 0.6, and 0.5 again at 0.8.
        shade.a *= std::min({life / FadeIn, (1 - life) / FadeOut, 1.0f});
        own.transform = painter.transform * Affine::From(particle.position, particle.angle, Vec2(size));
        own.DrawSprite(*sprite_, area, shade);
    }
}

}  // namespace engine
