/*
 * Plays haptic effects on the connected SDL game controllers. Open starts SDL's controller part,
 * opens what is plugged in and registers Rumble as the haptics output; Handle then keeps the list
 * current from SDL events. Close undoes this, and does nothing unless Open got the subsystem
 * started.
 */
#include "platform/sdl/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>

#include "platform/services/Haptics.h"

namespace ph {

void ControllerRumble::MotorSpeeds(float amplitude, float frequency, unsigned& low,
                                   unsigned& high) {
    amplitude = std::clamp(amplitude, 0.0f, 1.0f);
    frequency = std::clamp(frequency, 0.0f, 1.0f);
    // Low frequencies lean on the heavy motor, high ones on the light motor; the stronger of the
    // two always runs at the effect's amplitude.
    float lo = 1.0f - frequency, hi = frequency;
    // At least 0.5, since the two shares sum to 1, so the divisions are sound. Frequency 0.25 at
    // amplitude 1 gives shares 0.75 and 0.25: low runs at 65535 and high at a third of that,
    // 21845.
    float top = std::max(lo, hi);
    low = unsigned(amplitude * lo / top * 65535.0f + 0.5f);
    high = unsigned(amplitude * hi / top * 65535.0f + 0.5f);
}

void ControllerRumble::Open() {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // no rumble, nothing lost
    subsystem_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Add(i);
    Haptics::SetOutput(
        [this](const HapticEffect& e) { Rumble(e.amplitude, e.frequency, e.duration); });
}

void ControllerRumble::Close() {
    if (!subsystem_) return;
    // Comes first because the registered function holds `this` and would otherwise outlive the
    // controllers it uses.
    Haptics::SetOutput(nullptr);
    for (SDL_GameController* c : controllers_)
        SDL_GameControllerClose(c);
    controllers_.clear();
    // The controllers are closed above, while the subsystem they belong to is still running.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    subsystem_ = false;
}

void ControllerRumble::Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // Controllers present at start-up are also announced as added; open each once.
    SDL_GameController* known =
        SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    if (known && std::find(controllers_.begin(), controllers_.end(), known) != controllers_.end())
        return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back(c);
}

void ControllerRumble::Handle(const SDL_Event& e) {
    if (!subsystem_) return;
    // SDL puts a device index in `which` for an added controller but an instance id for a removed
    // one, hence the different lookups.
    if (e.type == SDL_CONTROLLERDEVICEADDED) Add(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
        // Drops the pointer from the list before it is closed, so Rumble can't reach a closed
        // controller.
        std::erase(controllers_, gone);
        if (gone) SDL_GameControllerClose(gone);
    }
}

void ControllerRumble::Rumble(float amplitude, float frequency, float seconds) {
    unsigned low = 0, high = 0;
    MotorSpeeds(amplitude, frequency, low, high);
    // Whole milliseconds, held to 0..10 seconds: 0.25 s becomes 250.
    Uint32 ms = Uint32(std::clamp(seconds, 0.0f, 10.0f) * 1000.0f + 0.5f);
    // The result is ignored, so a controller without motors doesn't stop the others.
    for (SDL_GameController* c : controllers_)
        SDL_GameControllerRumble(c, Uint16(low), Uint16(high), ms);
}

}  // namespace ph
