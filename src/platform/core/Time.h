#pragma once

namespace platform {

/// The engine's clocks for one frame. Owned by the engine; read through `Time`.
struct TimeState {
    float deltaTime = 0;          ///< scaled seconds of this frame (fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;  ///< real seconds of this frame, capped
    double time = 0;              ///< scaled seconds since start
    double unscaledTime = 0;      ///< capped real seconds since start
    double realtime = 0;          ///< real seconds since start, uncapped
    double fixedTime = 0;         ///< scaled time of the last fixed step
    float timeScale = 1;          ///< 0 pauses scaled time and fixed steps
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
};

/// Static view of the current engine's clocks.
class Time {
  public:
    /// Scaled seconds of this frame; inside FixedUpdate the fixed step.
    static float DeltaTime();
    /// Real seconds of this frame (capped at the maximum delta time).
    static float UnscaledDeltaTime();
    /// Scaled seconds since the engine started ("game time").
    static float GameTime();
    static double GameTimeAsDouble();
    /// Unscaled (capped) seconds since start.
    static float UnscaledTime();
    /// Real seconds since start, never scaled or capped.
    static float RealtimeSinceStartup();
    static float TimeScale();
    /// Sets the time scale (clamped at 0 from below); 0 is the pause.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    /// Frames stepped so far.
    static long long FrameCount();
    /// True while FixedUpdate and the physics step run.
    static bool InFixedTimeStep();
};

}  // namespace platform
