#pragma once
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace ph {

// Rumble for the haptics package: every effect played goes to the connected game controllers that
// can rumble (motor balance from the effect's frequency, strength from its amplitude). Controllers
// may come and go while playing. With none connected, effects stay recorded only.
class ControllerRumble {
  public:
    ControllerRumble() = default;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;
    ~ControllerRumble() { Close(); }

    // Opens the controllers present and becomes the haptics output.
    void Open();
    void Close();
    // Controllers plugged in or out.
    void Handle(const SDL_Event& event);
    int controllerCount() const { return int(controllers_.size()); }

    // Motor speeds (low, high) in 0..65535 for an amplitude and frequency in 0..1.
    static void MotorSpeeds(float amplitude, float frequency, unsigned& low, unsigned& high);

  private:
    void Add(int deviceIndex);
    void Rumble(float amplitude, float frequency, float seconds);

    std::vector<_SDL_GameController*> controllers_;
    bool subsystem_ = false;
};

}  // namespace ph
