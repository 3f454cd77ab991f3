#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/FloatRange.h"

namespace ph {

// Where new particles start and which way they fly. Cone and hemisphere open towards the
// emitter's local +y (up), so an unrotated effect bursts upwards.
PH_ENUM(ParticleShape, Sphere, Hemisphere, Cone)
// Local: particles move with the emitter. World: once emitted they stay where they are put.
PH_ENUM(ParticleSpace, Local, World)

// One live particle as the backend draws it, in the system's simulation space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float size = 0;
    Color color{1, 1, 1, 1};
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 0;
    Color startColor{1, 1, 1, 1};
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    template <class V>
    void fields(V& v) {
        v("time", time);
        v("count", count);
    }
};

// A CPU particle effect: bursts and a steady rate while it plays, simulated in Update with the
// engine's random generator (so a seeded run repeats exactly). Play() starts a cycle of
// `duration` seconds (repeating with `loop`); particles live on after emission ends.
class ParticleSystem : public Component {
    PH_COMPONENT(ParticleSystem)
  public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{2.0f};
    FloatRange startSize{0.2f};
    Color startColor{1, 1, 1, 1};
    // With colorOverLifetime, the colour runs from startColor to endColor over each life.
    bool colorOverLifetime = false;
    Color endColor{1, 1, 1, 0};
    float sizeOverLifetime = 1.0f;  // size factor reached at the end of a life
    float gravityModifier = 0.0f;   // times 9.81 units/s^2 downwards
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.5f;  // of the sphere, hemisphere or cone base
    float angle = 25.0f;  // cone half-angle in degrees
    float rateOverTime = 0.0f;
    std::vector<ParticleBurst> bursts;

    template <class V>
    void fields(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("maxParticles", maxParticles);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("colorOverLifetime", colorOverLifetime);
        v("endColor", endColor);
        v("sizeOverLifetime", sizeOverLifetime);
        v("gravityModifier", gravityModifier);
        v("simulationSpace", simulationSpace);
        v("shape", shape);
        v("radius", radius);
        v("angle", angle);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v.Property("isPlaying", [this] { return isPlaying(); });
        v.Property("particleCount", [this] { return particleCount(); });
    }
    template <class M>
    static void methods(M& m) {
        m("Play", &ParticleSystem::Play);
        m("Stop", &ParticleSystem::Stop);
        m("Clear", &ParticleSystem::Clear);
    }

    // Starts emitting from the beginning of a cycle, here and in child systems. A system that is
    // still emitting carries on undisturbed.
    void Play();
    // Ends emission here and in child systems; live particles play out.
    void Stop();
    // Removes every live particle here and in child systems.
    void Clear();
    // Advances by `dt` seconds: ages and moves particles, then emits what is due.
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;
    // A hidden effect ends: no emission and no particles left over for when it shows again.
    void OnDisable() override;

  private:
    void PlaySelf();
    void Emit(int count);
    void ResetCycle();

    std::vector<Particle> particles_;
    std::vector<bool> burstDone_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    int rateEmitted_ = 0;  // by rateOverTime in this cycle
};

}  // namespace ph
