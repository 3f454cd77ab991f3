#pragma once
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ph {

class Rigidbody;

// A collider's shape in world units: its size with the object's world scale applied.
struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // boxes
    float radius = 0.5f;                    // spheres
    bool operator==(const ColliderShape&) const = default;
};

// Base of the shapes that ray casts hit, trigger volumes report and rigid bodies are made of.
// Its layer is the game object's layer. Without a Rigidbody on its object or above it, a collider
// is static: it follows its Transform, which game code may move at will.
class Collider : public Component {
    PH_COMPONENT(Collider)
  public:
    // A trigger reports what enters it and lets everything pass through.
    bool isTrigger = false;
    // Offset of the shape's centre from the object's origin, in the object's local space.
    Vector3 center{0, 0, 0};

    template <class V>
    void fields(V& v) {
        v("isTrigger", isTrigger);
        v("center", center);
    }

    // The shape with the object's world scale applied (how the physics world builds it).
    virtual ColliderShape worldShape() const = 0;
    // The shape's own size fields (a box's size, a sphere's radius in x), which worldShape
    // scales: the physics world compares them to tell that a collider was reshaped.
    virtual Vector3 localSize() const = 0;
    // The shape's centre in world space.
    Vector3 worldCenter() const;
    // The world-space box that encloses the collider.
    Bounds bounds() const;
    // The rigid body that carries this collider (on its object or the nearest parent with one),
    // or null when the collider is static.
    Rigidbody* attachedRigidbody() const;
    // True while the physics world holds this collider (it is active and enabled).
    bool registered() const { return inWorld_; }

    // A collider is in the physics world exactly while it is live (active and enabled).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider() override;

  private:
    friend class PhysicsWorld;
    bool inWorld_ = false;
};

}  // namespace ph
