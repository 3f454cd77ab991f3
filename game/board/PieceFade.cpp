#include "game/board/PieceFade.h"

#include "platform/physics/Rigidbody.h"

namespace ph {

PH_DEFINE_COMPONENT(PieceFade)

void PieceFade::Start() {
    axis_ = Random::onUnitSphere();
    startScale_ = transform().localScale;
    if (auto* body = GetComponent<Rigidbody>()) {
        body->AddTorque(axis_ * (spin * math::kDeg2Rad), ForceMode::VelocityChange);
        bodySpins_ = true;
    }
}

void PieceFade::Update() {
    const float dt = Time::deltaTime();
    age_ += dt;
    if (!bodySpins_)
        transform().localRotation = math::AngleAxis(spin * dt, axis_) * transform().localRotation;
    // A hundredth at the least: a body's collider keeps a size the solver can work with.
    float k = fadeTime > 0 ? std::clamp(1 - age_ / fadeTime, 0.01f, 1.0f) : 0.01f;
    transform().localScale = startScale_ * k;
}

}  // namespace ph
