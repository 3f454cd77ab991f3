/*
 * Runs emission and motion on the CPU, with one Simulate() call per frame from Update(). A step
 * first ages, drops and moves the particles already there, then walks the cycle clock forward and
 * passes what is due to Emit(), so newborn particles first move in the next step. emitting_ tells
 * whether that clock runs. playing_ outlasts it until a step finds no particle left, unless Stop()
 * or OnDisable() clears both at once.
 */
#include "platform/visual/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace ph {

PH_DEFINE_COMPONENT(ParticleSystem)

namespace {
constexpr float kGravity = 9.81f;
constexpr float kMinLoopDuration = 1e-3f;  // a zero-length loop would never end a frame
// One step emits for at most this many whole cycles of a looping effect; the cycles of a longer
// step before those are skipped (a huge step would otherwise take as long as it covers).
constexpr int kMaxCyclesPerStep = 1000;
}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        p->PlaySelf();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) {
        p->emitting_ = false;
        p->playing_ = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        p->particles_.clear();
}

void ParticleSystem::PlaySelf() {
    if (emitting_) return;
    playing_ = emitting_ = true;
    ResetCycle();
}

void ParticleSystem::ResetCycle() {
    time_ = 0;
    rateEmitted_ = 0;
    // Besides clearing the flags this fits their number to the present bursts, so each can fire
    // once in the new cycle.
    burstDone_.assign(bursts.size(), false);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    // Not a number is no time; infinity is the longest step a float holds.
    dt = dt > 0 ? std::min(dt, std::numeric_limits<float>::max()) : 0.0f;
    for (Particle& p : particles_)
        p.remainingLifetime -= dt;
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    for (Particle& p : particles_) {
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
        // Runs from 0 at birth towards 1 at death. With startSize 0.2, sizeOverLifetime 0.5 and
        // half the life gone, the size is 0.2 * (1 - 0.5 * 0.5) = 0.15.
        float t = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
        p.size = p.startSize * (1 + (sizeOverLifetime - 1) * t);
        p.color = colorOverLifetime ? Color::Lerp(p.startColor, endColor, t) : p.startColor;
    }

    if (emitting_) {
        if (burstDone_.size() != bursts.size()) burstDone_.resize(bursts.size(), false);
        float cycle = loop ? std::max(duration, kMinLoopDuration) : std::max(duration, 0.0f);
        float end = std::min(time_ + dt, std::numeric_limits<float>::max());
        if (loop && end / cycle > float(kMaxCyclesPerStep))
            end = cycle * float(kMaxCyclesPerStep - 1) + std::fmod(end, cycle);
        // Each pass covers the part of the step inside one cycle. Looping with duration 1, time_
        // 0.9 and dt 0.3, end is 1.2: the first pass emits up to 1, the second starts afresh and
        // runs to 0.2. An end exactly on the boundary still gets a pass at 0, which fires the
        // bursts set at time 0.
        while (true) {
            float stepEnd = std::min(end, cycle);
            for (size_t i = 0; i < bursts.size(); ++i) {
                if (burstDone_[i] || bursts[i].time > stepEnd) continue;
                burstDone_[i] = true;
                Emit(bursts[i].count);
            }
            // Counted from the cycle's start, so rounding in the frame times never loses one.
            int due = static_cast<int>(std::floor(rateOverTime * stepEnd + 1e-4f)) - rateEmitted_;
            // At a rate of 10, stepEnd 0.25 makes 2 due since the cycle began and stepEnd 0.3
            // makes 3, so one more is emitted then.
            if (due > 0) {
                rateEmitted_ += due;
                Emit(due);
            }
            time_ = stepEnd;
            if (end < cycle) break;
            if (!loop) {
                emitting_ = false;
                break;
            }
            end -= cycle;
            ResetCycle();
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    // With 995 of 1000 particles alive, a burst of 10 yields 5. The caller has already counted all
    // 10, so the rest are dropped, not delayed.
    count = std::min(count, maxParticles - particleCount());
    if (count <= 0) return;
    const float cone = std::clamp(angle, 0.0f, 90.0f) * math::kDeg2Rad;
    Vector3 origin = transform().position();
    Quaternion rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        Vector3 dir, pos;
        switch (shape) {
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere:
                dir = Random::onUnitSphere();
                if (shape == ParticleShape::Hemisphere) dir.y = std::fabs(dir.y);
                pos = dir * radius * Random::value();
                break;
            case ParticleShape::Cone: {
                Vector2 base = Random::insideUnitCircle() * radius;
                pos = Vector3(base.x, 0, base.y);
                // Drawing the cosine evenly, not the angle, spreads directions evenly over the
                // cone's opening instead of crowding them round its axis.
                float cosT = Random::Range(math::Cos(cone), 1.0f);
                float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
                float phi = Random::Range(0.0f, 6.2831853f);
                dir = Vector3(sinT * math::Cos(phi), cosT, sinT * math::Sin(phi));
                break;
            }
        }
        Particle p;
        p.startLifetime = p.remainingLifetime = startLifetime.Draw();
        float speed = startSpeed.Draw();
        p.startSize = p.size = startSize.Draw();
        p.startColor = p.color = startColor;
        // Skipped only after all its random draws, so it uses up the generator just as a living
        // particle does.
        if (p.startLifetime <= 0) continue;
        if (simulationSpace == ParticleSpace::World) {
            pos = origin + rotation * pos;
            dir = rotation * dir;
        }
        p.position = pos;
        p.velocity = dir * speed;
        particles_.push_back(p);
    }
}

}  // namespace ph
