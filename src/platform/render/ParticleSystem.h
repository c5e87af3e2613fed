#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/LifetimeCurve.h"

namespace platform {

class Texture;

/// Emits particles from the entity's position (or a sphere around it) into a cone around its
/// forward and moves them on the CPU in world space (RenderWorld steps every live system after
/// the frame's updates, with scaled time). Emission is a steady rate over time and over the
/// distance the emitter moves, plus bursts at set times of each cycle. Particles fall under
/// gravity, slow by drag, and change size and colour over their life. Renderers draw each
/// particle as a camera-facing square, or stretched along its motion, blended over the scene or
/// added to it. Particles already emitted go on moving while the system is stopped.
///
/// The particle buffer holds maxParticles from the first enabling on, so emitting and replaying
/// allocate nothing. Draws come from a generator of the system's own: effects never change the
/// game's random draws.
class ParticleSystem : public Component {
  public:
    /// One live particle; sizes in metres, times in seconds.
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        Color color = Color::White();       ///< current colour (curve and fade applied)
        float size = 1.f;                   ///< current size (curve applied)
        Color startColor = Color::White();  ///< colour at emission
        float startSize = 1.f;              ///< size at emission
        float lifetime = 1.f;               ///< seconds it lives in all
        float age = 0.f;                    ///< seconds since it was emitted
    };

    /// count particles at once, time seconds into each cycle (0: at Play).
    struct Burst {
        float time = 0.f;
        int count = 10;
    };

    enum class Blend {
        Alpha,     ///< drawn over the scene by its alpha (smoke, dust, blood)
        Additive,  ///< added to the scene, brightening it (fire, sparks, flashes)
    };
    enum class Shape {
        Billboard,  ///< a square facing the camera
        Stretched,  ///< a streak along the particle's motion (sparks, tracers)
    };

    float duration = 5.f;       ///< seconds of one emission cycle
    bool looping = true;        ///< repeats the cycle; otherwise stops emitting after it
    bool playOnAwake = true;    ///< plays from the start each time the component is enabled
    float startLifetime = 5.f;  ///< seconds each particle lives (> 0)
    float startSpeed = 5.f;     ///< metres per second at emission
    float startSize = 1.f;      ///< metres across
    Color startColor = Color::White();
    float lifetimeSpread = 0.f;    ///< 0..1: each lifetime is startLifetime times 1 +- this
    float speedSpread = 0.f;       ///< 0..1: each speed is startSpeed times 1 +- this
    float sizeSpread = 0.f;        ///< 0..1: each size is startSize times 1 +- this
    float gravityModifier = 0.f;   ///< times 9.81 m/s^2 downwards (negative: rises)
    float drag = 0.f;              ///< per second: speed falls by e^(-drag t)
    int maxParticles = 1000;       ///< emission beyond this many live particles is dropped
    float emissionRate = 10.f;     ///< particles per second while playing
    float emissionPerMetre = 0.f;  ///< particles per metre the emitter moves while playing
    std::vector<Burst> bursts;     ///< set when the effect is built; never changed by playing
    float shapeAngle = 25.f;       ///< cone half angle in degrees around the forward, 0..180
    float shapeRadius = 0.f;       ///< metres: emitted anywhere inside this sphere
    bool fadeOut = true;           ///< alpha falls to zero over each particle's life
    FloatCurve sizeOverLifetime;   ///< multiplies the start size
    ColorCurve colorOverLifetime;  ///< multiplies the start colour
    Blend blend = Blend::Alpha;
    Shape shape = Shape::Billboard;
    float stretchPerSpeed = 0.03f;     ///< Stretched: metres of streak per m/s of speed
    std::shared_ptr<Texture> texture;  ///< null: a soft round dot
    std::uint64_t randomSeed = 0;      ///< 0: a seed of its own per system

    /// Starts (or restarts) the emission cycle from its beginning. Bursts at time 0 go off at
    /// the next step, paused time included, so an effect placed and then turned in the same
    /// frame bursts the way it was turned.
    void Play();
    /// Stops emitting; with clear the live particles are removed too.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// Emits count particles now, playing or not (up to maxParticles).
    void Emit(int count);
    /// True from Play until Stop, or, when not looping, until the cycle ended and its last
    /// particle died.
    bool IsPlaying() const { return playing_; }
    /// Playing or holding live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Seconds into the current cycle.
    float Time() const { return time_; }

    /// Ages, moves and emits for dt seconds (>= 0). RenderWorld calls it once a frame.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    /// Where one call of Emit sends its particles from.
    struct Emitter {
        Vector3 position, forward, right, up;
    };
    void Spawn(const Emitter& from);
    void Reserve();
    void FireBursts(float from, float to);  ///< bursts with from < time <= to
    void Shade(Particle& p) const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool startBursts_ = false;
    float time_ = 0.f;
    float emitCarry_ = 0.f;
    Vector3 lastPosition_{0};
};

}  // namespace platform
