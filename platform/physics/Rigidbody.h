#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ForceMode.h"

namespace ph {

// Lets the simulation move its object: gravity, forces, and contacts with solid colliders. Its
// shape is made of the solid colliders it carries: those on its object and on children that have
// no body of their own. After every physics step the object's Transform is written from the
// simulation; moving the Transform from game code teleports the body. A kinematic body is moved
// by game code only, and pushes dynamic bodies out of its way.
class Rigidbody : public Component {
    PH_COMPONENT(Rigidbody)
  public:
    float mass = 1;
    // Linear and angular damping, per second (0 keeps speed forever).
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // World units per second; written after every step, and game code may set it.
    Vector3 velocity{0, 0, 0};
    // Radians per second about the world axes; written after every step, settable.
    Vector3 angularVelocity{0, 0, 0};

    template <class V>
    void fields(V& v) {
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("useGravity", useGravity);
        v("isKinematic", isKinematic);
        // Run-time state: dumped, never loaded or copied.
        v.Property("velocity", [this] { return velocity; });
        v.Property("angularVelocity", [this] { return angularVelocity; });
    }

    // Pushes the body at its centre; taken into account at the next physics step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Turns the body about world axes; taken into account at the next physics step.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // True while the physics world simulates this body (it is active and enabled).
    bool registered() const { return inWorld_; }

    // A body is simulated exactly while it is live (active and enabled).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Rigidbody() override;

  private:
    friend class PhysicsWorld;
    void ClearPending();

    // What AddForce/AddTorque asked for since the last step, one sum per ForceMode.
    std::array<Vector3, 4> pendingForce_{};
    std::array<Vector3, 4> pendingTorque_{};
    bool inWorld_ = false;
};

}  // namespace ph
