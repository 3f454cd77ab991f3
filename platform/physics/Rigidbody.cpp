/*
 * Sums up the forces and torques game code asks for, and ties the body's place in the physics
 * world to its life cycle. Nothing moves here: each accepted request is added to the slot for its
 * mode, and PhysicsWorld, a friend of the class, takes the sums when it syncs before a step.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/PhysicsWorld.h"

namespace ph {

PH_DEFINE_COMPONENT(Rigidbody)

static bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

static bool Accept(const Rigidbody& rb, const char* what, const Vector3& v, ForceMode mode) {
    // A NaN or infinity would stay in the running sum whatever is added later, so it is refused
    // before it gets there.
    if (!Finite(v)) {
        Log::Error(std::string("Rigidbody.") + what + " on '" + rb.gameObject().name +
                   "': the vector is not finite");
        return false;
    }
    // Callers index a four-element array with the mode, so a cast value such as 4 must stop here.
    int m = static_cast<int>(mode);
    if (m < 0 || m > 3) {
        Log::Error(std::string("Rigidbody.") + what + " on '" + rb.gameObject().name +
                   "': unknown ForceMode " + std::to_string(m));
        return false;
    }
    return true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (Accept(*this, "AddForce", force, mode)) pendingForce_[static_cast<size_t>(mode)] += force;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (Accept(*this, "AddTorque", torque, mode))
        pendingTorque_[static_cast<size_t>(mode)] += torque;
}

void Rigidbody::ClearPending() {
    pendingForce_.fill(Vector3(0));
    pendingTorque_.fill(Vector3(0));
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

// A body switched off forgets the forces it had not used yet.
void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
    ClearPending();
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

Rigidbody::~Rigidbody() {
    // Remove is idempotent, so repeating it after OnDisable or OnDestroy changes nothing.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

}  // namespace ph
