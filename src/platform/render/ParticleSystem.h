#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// Emits point particles from the entity's position into a cone around its forward and moves
/// them on the CPU in world space (RenderWorld steps every live system after the frame's
/// updates, with scaled time and the engine's Random). Renderers draw each particle as a
/// camera-facing square. Particles already emitted go on moving while the system is stopped.
class ParticleSystem : public Component {
  public:
    /// One live particle; sizes in metres, times in seconds.
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        Color color = Color::White();
        float size = 1.f;
        float lifetime = 1.f;  ///< seconds it lives in all
        float age = 0.f;       ///< seconds since it was emitted
    };

    float duration = 5.f;       ///< seconds of one emission cycle
    bool looping = true;        ///< repeats the cycle; otherwise stops emitting after it
    bool playOnAwake = true;    ///< plays from the start each time the component is enabled
    float startLifetime = 5.f;  ///< seconds each particle lives (> 0)
    float startSpeed = 5.f;     ///< metres per second at emission
    float startSize = 1.f;      ///< metres across
    Color startColor = Color::White();
    float gravityModifier = 0.f;  ///< times 9.81 m/s^2 downwards
    int maxParticles = 1000;      ///< emission beyond this many live particles is dropped
    float emissionRate = 10.f;    ///< particles per second while playing
    float shapeAngle = 25.f;      ///< cone half angle in degrees around the forward (0: a line)
    bool fadeOut = true;          ///< alpha falls to zero over each particle's life

    /// Starts (or restarts) the emission cycle from its beginning.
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
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.f;
    float emitCarry_ = 0.f;
};

}  // namespace platform
