#pragma once

namespace ph {

// The engine's clocks. Game time is scaled by the time scale; unscaled time is not. Inside a
// physics step, deltaTime() is the physics step time and time() is the physics clock.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float timeScale();
    // The scale of game time: 0 (also for a negative or NaN scale) to Engine::kMaxTimeScale.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static long frameCount();
};

}  // namespace ph
