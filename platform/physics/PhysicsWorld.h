#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace ph {

class Collider;
class GameObject;
class Rigidbody;

// A trigger contact that began in this step: two colliders, the one registered earlier first.
struct TriggerPair {
    Handle a, b;
};

// The Bullet side of the physics module. Every collider is one collision object, which ray casts
// and trigger tests see; every Rigidbody is one more body, which the solver moves and whose shape
// is made of the solid colliders on its object. Components register themselves when they go live;
// the physics system drives the steps.
class PhysicsWorld {
  public:
    // The world, made on first use.
    static PhysicsWorld& Get();
    // The world if one exists, else null.
    static PhysicsWorld* Current();
    // Throws the world away (engine reset); components still registered are forgotten.
    static void Drop();

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // Components join when they go live and leave when they stop (both idempotent).
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Brings Bullet up to date with every Transform and component field. Right before a step,
    // `applyForces` also hands the bodies the forces asked for since the last one.
    void Sync(bool applyForces = false);
    // Advances the simulation by one step of dt and writes dynamic bodies back to their
    // Transforms; false when there was none to write.
    bool Simulate(float dt);
    // Trigger contacts that began since the last call, ordered by the colliders' registration.
    std::vector<TriggerPair> FindNewTriggerContacts();

    // The queries behind Physics::Raycast and Physics::RaycastAll.
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask);

    // Acceleration of bodies that use gravity; a new world starts with (0, -9.81, 0).
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);

    // What the world holds, for tests and tools.
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t triggerContactCount() const { return contacts_.size(); }

  private:
    struct Bullet;
    struct ColliderEntry;
    struct BodyEntry;
    struct Hit;
    struct RayCollector;

    PhysicsWorld();
    void SyncCollider(ColliderEntry& e);
    void SyncBody(BodyEntry& e, bool applyForces);
    void RebuildBody(BodyEntry& e);
    void ApplyForces(BodyEntry& e);
    void Leave(ColliderEntry& e);
    void Leave(BodyEntry& e);
    std::vector<Hit> CastRay(const Ray& ray, float maxDistance, LayerMask mask, float& length);
    const ColliderEntry* FindBySeq(uint32_t seq) const;
    // The nearest object at or above `go` that has a registered body, or null.
    const GameObject* BodyObjectOf(const GameObject& go) const;

    std::unique_ptr<Bullet> bt_;
    // In registration order, which is also increasing `seq` order.
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<const GameObject*>
        bodyObjects_;  // objects with a registered body, sorted, for Sync
    // Trigger contacts found at the last test, as sorted (earlier seq, later seq) pairs.
    std::vector<std::pair<uint32_t, uint32_t>> contacts_;
    uint32_t nextSeq_ = 1;
    uint32_t bodiesVersion_ = 1;       // changes when a body joins or leaves
    uint32_t bodyObjectsVersion_ = 0;  // the version bodyObjects_ was sorted for
    Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace ph
