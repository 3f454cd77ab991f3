/*
 * Passes clock readings and settings on to the engine singleton, so no time state is kept here.
 * Only timeAsDouble() chooses between two clocks, by whether a physics step is running, and time()
 * follows it; the other readings ask for one engine value directly.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace ph {

float Time::deltaTime() {
    return Engine::Get().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Engine::Get().unscaledDeltaTime();
}
float Time::smoothDeltaTime() {
    return Engine::Get().smoothDeltaTime();
}
float Time::fixedDeltaTime() {
    return Engine::Get().fixedDeltaTime();
}
void Time::SetFixedDeltaTime(float dt) {
    Engine::Get().SetFixedDeltaTime(dt);
}
float Time::timeScale() {
    return Engine::Get().timeScale();
}
void Time::SetTimeScale(float scale) {
    Engine::Get().SetTimeScale(scale);
}
double Time::timeAsDouble() {
    Engine& e = Engine::Get();
    return e.inPhysicsStep() ? e.fixedTime() : e.gameTime();
}
float Time::time() {
    // Narrowing costs precision as the clock grows: near 100000 seconds neighbouring floats are
    // about 0.008 apart, so long-running timers are better off with timeAsDouble().
    return static_cast<float>(timeAsDouble());
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Get().unscaledTime());
}
float Time::fixedTime() {
    return static_cast<float>(Engine::Get().fixedTime());
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::Get().realtime());
}
long Time::frameCount() {
    return Engine::Get().frameCount();
}

}  // namespace ph
