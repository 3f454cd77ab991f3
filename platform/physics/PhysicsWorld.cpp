#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ph {
namespace {

// Collision groups. Queries see collider objects only; the solver sees bodies and solid statics.
constexpr int kStaticGroup = 1 << 6;      // a solid collider with no rigid body
constexpr int kTriggerGroup = 1 << 7;     // a trigger with no rigid body
constexpr int kAttachedGroup = 1 << 8;    // a collider riding on a rigid body (its body collides)
constexpr int kDynamicGroup = 1 << 9;     // a body the solver moves
constexpr int kKinematicGroup = 1 << 10;  // a body game code moves
constexpr int kQueryGroups = kStaticGroup | kTriggerGroup | kAttachedGroup;

// Trigger contacts must be deeper than this, so faces that merely touch (floor tiles laid side by
// side, a figure standing on a tile's top) do not flicker in and out of contact.
constexpr btScalar kTouchSlop = 1e-4f;
constexpr float kMinMass = 1e-3f;
// The user index of a trigger's collision object (0 for solid ones), for the contact tests.
constexpr int kTriggerMark = 1;

PhysicsWorld* g_world = nullptr;

btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(float(v.x()), float(v.y()), float(v.z()));
}
btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

bool Finite(float f) {
    return std::isfinite(f);
}
bool Finite(const Vector3& v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z);
}
bool Finite(const Quaternion& q) {
    return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
}
bool Finite(const ColliderShape& s) {
    return Finite(s.halfExtents) && Finite(s.radius);
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
    auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
    // The default margin would round thin boxes' corners; keep it within the smallest half size.
    btScalar smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    box->setMargin(std::min<btScalar>(box->getMargin(), smallest * 0.1f));
    return box;
}

// Bullet damps by a factor per second, our drag is a rate: v' = v * exp(-drag * t).
btScalar DampingOf(float rate) {
    if (!(rate > 0)) return 0;
    return std::min<btScalar>(1 - std::exp(-rate), 1);
}

enum class Role { None, Static, Trigger, Attached };

int GroupOf(Role r) {
    switch (r) {
        case Role::Static:
            return kStaticGroup;
        case Role::Trigger:
            return kTriggerGroup;
        default:
            return kAttachedGroup;
    }
}

// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, set aside up
// front (about 4 MB); a board's few hundred colliders touch far fewer at once, and past the pool
// Bullet allocates more as it needs them.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

struct PhysicsWorld::ColliderEntry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's, kept at hand for the sync
    Handle handle;
    uint32_t seq = 0;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape built;
    Role role = Role::None;  // None: not in the Bullet world
    bool trigger = false;    // isTrigger as of the last sync
    bool dirty = true;       // moved, reshaped or changed kind since the last contact test
    const GameObject* body = nullptr;  // the object whose rigid body carries this collider
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    bool reportedInvalid = false;
    // What the last full sync read: the Transform's world stamp, the collider's own shape
    // fields and the bodies' version. While all are the same nothing can have changed, so a
    // board of resting colliders costs one comparison each per sync.
    uint64_t placedStamp = 0;
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};
    uint32_t bodiesVersion = 0;
};

struct PhysicsWorld::BodyEntry {
    // One solid collider of the object, as placed in the body's frame.
    struct Part {
        ColliderShape shape;
        Vector3 offset{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        // Offsets are recomputed from world poses at every sync, so they wobble by rounding
        // while the body moves; only a real change of placement rebuilds the body.
        bool SamePlace(const Part& o) const {
            return shape == o.shape && glm::length(offset - o.offset) < 1e-4f &&
                   std::fabs(glm::dot(rotation, o.rotation)) > 1 - 1e-6f;
        }
    };
    Rigidbody* body = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    // What the Bullet body was built from; a change rebuilds it.
    std::vector<Part> parts;
    float mass = 0;
    bool kinematic = false;
    // What was last exchanged with the component, to tell game code's changes from our own.
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 velocity{0, 0, 0}, angularVelocity{0, 0, 0};
    bool reportedInvalid = false;
    bool reportedMass = false;
};

struct PhysicsWorld::Hit {
    const ColliderEntry* entry;
    btScalar fraction;
    btVector3 normal;
};

// ---- Lifetime -----------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    if (!g_world) g_world = new PhysicsWorld();
    return *g_world;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_world;
}

void PhysicsWorld::Drop() {
    delete g_world;
    g_world = nullptr;
}

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullet>()) {
    // Static objects are refreshed by Sync when they move; only moving bodies need Bullet's pass.
    bt_->world.setForceUpdateAllAabbs(false);
    // Pairs of bounds are for the solver alone (contact tests and rays search the tree), so the
    // broadphase finds them at a step rather than at every collider added or moved: a board
    // coming in or sliding away costs no pair search when no body is there to need one.
    bt_->broadphase.m_deferedcollide = true;
    bt_->world.setGravity(btVector3(0, 0, 0));  // each body gets its own, see SyncBody
    bt_->world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : bodies_) {
        Leave(*e);
        e->body->inWorld_ = false;
    }
    for (auto& e : colliders_) {
        Leave(*e);
        e->collider->inWorld_ = false;
    }
    bodies_.clear();
    colliders_.clear();
}

// ---- Registration -------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    if (c.inWorld_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->transform = &c.transform();
    e->handle = c.handle();
    e->seq = nextSeq_++;
    e->object = std::make_unique<btCollisionObject>();
    e->object->setUserPointer(e.get());
    c.inWorld_ = true;
    colliders_.push_back(std::move(e));
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.inWorld_) return;
    c.inWorld_ = false;
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& e) { return e->collider == &c; });
    if (it == colliders_.end()) return;
    uint32_t seq = (*it)->seq;
    Leave(**it);
    colliders_.erase(it);
    // A collider that leaves ends its contacts, so it enters again if it comes back.
    std::erase_if(contacts_, [seq](const auto& p) { return p.first == seq || p.second == seq; });
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.inWorld_) return;
    auto e = std::make_unique<BodyEntry>();
    e->body = &b;
    b.inWorld_ = true;
    bodies_.push_back(std::move(e));
    ++bodiesVersion_;
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (!b.inWorld_) return;
    b.inWorld_ = false;
    auto it =
        std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& e) { return e->body == &b; });
    if (it == bodies_.end()) return;
    Leave(**it);
    bodies_.erase(it);
    ++bodiesVersion_;
}

void PhysicsWorld::Leave(ColliderEntry& e) {
    if (e.role == Role::None) return;
    bt_->world.removeCollisionObject(e.object.get());
    e.role = Role::None;
}

void PhysicsWorld::Leave(BodyEntry& e) {
    if (!e.rb) return;
    bt_->world.removeRigidBody(e.rb.get());
    e.rb.reset();
}

// ---- Sync ---------------------------------------------------------------------------------

void PhysicsWorld::Sync(bool applyForces) {
    // Nothing moves a Transform while the world reads them, so each placement is checked once.
    Transform::StillScope still;
    // Colliders first: a body's shape is made of the colliders that are in place.
    if (bodyObjectsVersion_ != bodiesVersion_) {
        bodyObjects_.clear();
        for (auto& e : bodies_)
            bodyObjects_.push_back(&e->body->gameObject());
        std::sort(bodyObjects_.begin(), bodyObjects_.end());
        bodyObjectsVersion_ = bodiesVersion_;
    }
    for (auto& e : colliders_)
        SyncCollider(*e);
    for (auto& e : bodies_)
        SyncBody(*e, applyForces);
}

void PhysicsWorld::SyncCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    const uint64_t stamp = e.transform->worldStamp();
    const Vector3 size = c.localSize();
    if (stamp == e.placedStamp && c.isTrigger == e.trigger && c.center == e.center &&
        size == e.size && e.bodiesVersion == bodiesVersion_)
        return;
    e.placedStamp = 0;  // set again below once the collider is in place
    ColliderShape shape = c.worldShape();
    Vector3 position = c.worldCenter();
    Quaternion rotation = c.transform().rotation();
    if (!Finite(shape) || !Finite(position) || !Finite(rotation)) {
        // Kept out of the world until its numbers are sane again: Bullet cannot place it.
        if (!e.reportedInvalid)
            Log::Error(
                c.type().name + " on '" + c.gameObject().name +
                "' has a size or placement that is not a finite number; it is left out of physics");
        e.reportedInvalid = true;
        if (e.role != Role::None) e.dirty = true;
        Leave(e);
        return;
    }
    e.reportedInvalid = false;
    if (c.isTrigger != e.trigger) {
        e.trigger = c.isTrigger;
        e.object->setUserIndex(e.trigger ? kTriggerMark : 0);
        e.dirty = true;
    }

    const GameObject* body = BodyObjectOf(c.gameObject());
    if (body != e.body) {
        e.body = body;
        e.dirty = true;  // contacts with the colliders of the same body no longer count, or now do
    }
    Role role = body ? Role::Attached : c.isTrigger ? Role::Trigger : Role::Static;
    bool reshape = !e.shape || !(e.built == shape);
    if (reshape || role != e.role) {
        Leave(e);
        if (reshape) {
            e.shape = MakeShape(shape);
            e.built = shape;
            e.object->setCollisionShape(e.shape.get());
        }
        // Solid statics block bodies; triggers and attached colliders are for queries only.
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (role != Role::Static) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->setWorldTransform(Pose(position, rotation));
        e.position = position;
        e.rotation = rotation;
        int mask = role == Role::Static ? kDynamicGroup : 0;
        bt_->world.addCollisionObject(e.object.get(), GroupOf(role), mask);
        // Like Bullet's own static bodies: asleep, so only our moves refresh its bounds.
        e.object->setActivationState(ISLAND_SLEEPING);
        e.role = role;
        e.dirty = true;
    } else if (position != e.position || rotation != e.rotation) {
        e.object->setWorldTransform(Pose(position, rotation));
        bt_->world.updateSingleAabb(e.object.get());
        e.position = position;
        e.rotation = rotation;
        e.dirty = true;
    }
    e.placedStamp = stamp;
    e.center = c.center;
    e.size = size;
    e.bodiesVersion = bodiesVersion_;
}

void PhysicsWorld::SyncBody(BodyEntry& e, bool applyForces) {
    Rigidbody& rb = *e.body;
    Transform& t = rb.transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    if (!Finite(position) || !Finite(rotation) || !Finite(rb.velocity) ||
        !Finite(rb.angularVelocity)) {
        if (!e.reportedInvalid)
            Log::Error("Rigidbody on '" + rb.gameObject().name +
                       "' has a placement or velocity that is not a finite number; it is left out "
                       "of physics");
        e.reportedInvalid = true;
        Leave(e);
        rb.ClearPending();
        return;
    }
    e.reportedInvalid = false;

    float mass = rb.mass;
    if (!(mass >= kMinMass) || !Finite(mass)) {
        if (!e.reportedMass)
            Log::Error("Rigidbody on '" + rb.gameObject().name + "': mass " +
                       std::to_string(rb.mass) + " is not a positive number; " +
                       std::to_string(kMinMass) + " is used");
        e.reportedMass = true;
        mass = kMinMass;
    } else {
        e.reportedMass = false;
    }

    // The body's shape: the solid colliders it carries (its own and its children's), placed in
    // the body's frame.
    std::vector<BodyEntry::Part> parts;
    Quaternion inverse = glm::inverse(rotation);
    for (const auto& c : colliders_) {
        if (c->body != &rb.gameObject() || c->trigger || c->role == Role::None) continue;
        parts.push_back({c->built, inverse * (c->position - position), inverse * c->rotation});
    }

    bool sameParts = parts.size() == e.parts.size();
    for (size_t i = 0; sameParts && i < parts.size(); ++i)
        sameParts = parts[i].SamePlace(e.parts[i]);
    if (!e.rb || !sameParts || mass != e.mass || rb.isKinematic != e.kinematic) {
        e.parts = std::move(parts);
        e.mass = mass;
        e.kinematic = rb.isKinematic;
        RebuildBody(e);
    }

    btRigidBody& b = *e.rb;
    b.setDamping(DampingOf(rb.drag), DampingOf(rb.angularDrag));
    b.setGravity(rb.useGravity && !e.kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
    if (position != e.position || rotation != e.rotation) {
        // Game code moved the object: kinematic bodies follow, dynamic ones are teleported.
        btTransform pose = Pose(position, rotation);
        b.setWorldTransform(pose);
        if (!e.kinematic) b.setInterpolationWorldTransform(pose);
        bt_->world.updateSingleAabb(&b);
        e.position = position;
        e.rotation = rotation;
    }
    if (e.kinematic) {
        rb.ClearPending();
        return;
    }
    if (rb.velocity != e.velocity) b.setLinearVelocity(ToBt(rb.velocity));
    if (rb.angularVelocity != e.angularVelocity) b.setAngularVelocity(ToBt(rb.angularVelocity));
    e.velocity = rb.velocity;
    e.angularVelocity = rb.angularVelocity;
    if (applyForces) ApplyForces(e);
}

void PhysicsWorld::RebuildBody(BodyEntry& e) {
    Leave(e);
    Rigidbody& rb = *e.body;
    e.shapes.clear();
    e.compound = std::make_unique<btCompoundShape>(false, int(e.parts.size()));
    for (const auto& part : e.parts) {
        e.shapes.push_back(MakeShape(part.shape));
        e.compound->addChildShape(Pose(part.offset, part.rotation), e.shapes.back().get());
    }

    btVector3 inertia(0, 0, 0);
    if (!e.kinematic) {
        if (e.parts.empty()) {
            // A body without solid colliders still falls and spins: treat it as a unit-sized ball.
            inertia.setValue(0.1f * e.mass, 0.1f * e.mass, 0.1f * e.mass);
        } else if (e.parts.size() == 1) {
            // One shape, maybe off-centre: its own inertia moved to the object's origin.
            e.shapes[0]->calculateLocalInertia(e.mass, inertia);
            btVector3 d = ToBt(e.parts[0].offset);
            inertia +=
                e.mass * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                   d.x() * d.x() + d.y() * d.y());
        } else {
            e.compound->calculateLocalInertia(e.mass, inertia);
        }
    }

    btRigidBody::btRigidBodyConstructionInfo info(e.kinematic ? 0 : e.mass, nullptr,
                                                  e.compound.get(), inertia);
    info.m_startWorldTransform = Pose(rb.transform().position(), rb.transform().rotation());
    e.rb = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *e.rb;
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (e.kinematic)
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bodies never sleep: game code moves statics under them and expects them to react.
    b.setActivationState(DISABLE_DEACTIVATION);
    if (!e.kinematic) {
        b.setLinearVelocity(ToBt(rb.velocity));
        b.setAngularVelocity(ToBt(rb.angularVelocity));
    }
    if (e.kinematic)
        bt_->world.addRigidBody(&b, kKinematicGroup, kDynamicGroup);
    else
        bt_->world.addRigidBody(&b, kDynamicGroup, kStaticGroup | kDynamicGroup | kKinematicGroup);
    e.position = rb.transform().position();
    e.rotation = rb.transform().rotation();
    e.velocity = rb.velocity;
    e.angularVelocity = rb.angularVelocity;
}

void PhysicsWorld::ApplyForces(BodyEntry& e) {
    Rigidbody& rb = *e.body;
    btRigidBody& b = *e.rb;
    auto at = [](const std::array<Vector3, 4>& sums, ForceMode m) {
        return ToBt(sums[static_cast<size_t>(m)]);
    };
    const auto& f = rb.pendingForce_;
    const auto& t = rb.pendingTorque_;
    btScalar m = e.mass;
    // Inertia in world axes, to turn angular accelerations and velocity changes into torques.
    const btMatrix3x3& basis = b.getWorldTransform().getBasis();
    btMatrix3x3 inertia = basis.scaled(b.getLocalInertia()) * basis.transpose();

    b.applyCentralForce(at(f, ForceMode::Force) + at(f, ForceMode::Acceleration) * m);
    b.applyCentralImpulse(at(f, ForceMode::Impulse) + at(f, ForceMode::VelocityChange) * m);
    b.applyTorque(at(t, ForceMode::Force) + inertia * at(t, ForceMode::Acceleration));
    b.applyTorqueImpulse(at(t, ForceMode::Impulse) + inertia * at(t, ForceMode::VelocityChange));
    rb.ClearPending();
}

// ---- Stepping -----------------------------------------------------------------------------

bool PhysicsWorld::Simulate(float dt) {
    if (bodies_.empty() || !(dt > 0)) return false;
    bool moved = false;
    bt_->world.stepSimulation(dt, 0);
    for (auto& e : bodies_) {
        if (!e->rb || e->kinematic) continue;
        Rigidbody& rb = *e->body;
        Transform& t = rb.transform();
        const btTransform& pose = e->rb->getWorldTransform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        // Read back what the Transform holds, so the next sync sees no move by game code.
        e->position = t.position();
        e->rotation = t.rotation();
        rb.velocity = e->velocity = FromBt(e->rb->getLinearVelocity());
        rb.angularVelocity = e->angularVelocity = FromBt(e->rb->getAngularVelocity());
        moved = true;
    }
    return moved;
}

namespace {

// Gathers the colliders a collider overlaps. Only contacts with a trigger count, so a solid
// collider looks at triggers alone: the solid neighbours of a board's tiles, laid side by side,
// are never tested shape against shape.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    bool triggersOnly;
    std::vector<const btCollisionObject*> found;

    OverlapCollector(const btCollisionObject* s, bool onlyTriggers)
        : self(s), triggersOnly(onlyTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterGroup & kQueryGroups) == 0) return false;
        return !triggersOnly ||
               static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() ==
                   kTriggerMark;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() < -kTouchSlop) {
            const btCollisionObject* other =
                a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
            if (found.empty() || found.back() != other) found.push_back(other);
        }
        return 0;
    }
};

}  // namespace

std::vector<TriggerPair> PhysicsWorld::FindNewTriggerContacts() {
    // Contacts between colliders that kept their place, shape and kind cannot have changed; only
    // what moved is tested again. A board of resting tiles costs nothing per step.
    std::vector<std::pair<uint32_t, uint32_t>> now;
    for (const auto& p : contacts_)
        if (!FindBySeq(p.first)->dirty && !FindBySeq(p.second)->dirty) now.push_back(p);
    for (auto& e : colliders_) {
        if (!e->dirty || e->role == Role::None) continue;
        OverlapCollector cb(e->object.get(), !e->trigger);
        bt_->world.contactTest(e->object.get(), cb);
        const GameObject* own = &e->collider->gameObject();
        for (const btCollisionObject* o : cb.found) {
            auto* other = static_cast<const ColliderEntry*>(o->getUserPointer());
            // Shapes of one object, or of one body, overlap by construction; that is no contact.
            if (!other || &other->collider->gameObject() == own) continue;
            if (e->body && e->body == other->body) continue;
            if (!e->trigger && !other->trigger) continue;
            now.emplace_back(std::min(e->seq, other->seq), std::max(e->seq, other->seq));
        }
    }
    for (auto& e : colliders_)
        e->dirty = false;
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<std::pair<uint32_t, uint32_t>> began;
    std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(began));
    contacts_ = std::move(now);

    std::vector<TriggerPair> out;
    out.reserve(began.size());
    for (auto [a, b] : began)
        out.push_back({FindBySeq(a)->handle, FindBySeq(b)->handle});
    return out;
}

const GameObject* PhysicsWorld::BodyObjectOf(const GameObject& go) const {
    if (bodyObjects_.empty()) return nullptr;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (std::binary_search(bodyObjects_.begin(), bodyObjects_.end(), &t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

const PhysicsWorld::ColliderEntry* PhysicsWorld::FindBySeq(uint32_t seq) const {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), seq,
                               [](const auto& e, uint32_t s) { return e->seq < s; });
    return it != colliders_.end() && (*it)->seq == seq ? it->get() : nullptr;
}

// ---- Queries ------------------------------------------------------------------------------

// Every collider object along the ray whose layer is in the mask.
struct PhysicsWorld::RayCollector : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    std::vector<std::pair<const btCollisionObject*, std::pair<btScalar, btVector3>>> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((proxy->m_collisionFilterGroup & kQueryGroups) == 0) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
        return e && mask.Contains(e->collider->gameObject().layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
        hits.push_back({r.m_collisionObject, {r.m_hitFraction, n}});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking along the whole ray
    }
};

std::vector<PhysicsWorld::Hit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance,
                                                     LayerMask mask, float& length) {
    std::vector<Hit> out;
    if (!Finite(ray.origin) || !Finite(ray.direction) || glm::length(ray.direction) < 0.5f)
        return out;
    if (!(maxDistance > 0)) return out;  // also refuses NaN
    Sync();
    length = std::min(maxDistance, Physics::kMaxRayLength);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + ray.direction * length);
    RayCollector cb;
    cb.mask = mask;
    bt_->world.rayTest(from, to, cb);
    for (auto& [object, result] : cb.hits) {
        auto* e = static_cast<const ColliderEntry*>(object->getUserPointer());
        out.push_back({e, result.first, result.second});
    }
    // Nearest first; equal distances go by registration, so ties always break the same way.
    std::sort(out.begin(), out.end(), [](const Hit& a, const Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->seq < b.entry->seq;
    });
    return out;
}

static RaycastHit MakeHit(const Ray& ray, float length, Collider& c, float fraction,
                          const Vector3& normal) {
    RaycastHit h;
    h.collider = &c;
    h.transform = &c.transform();
    h.distance = fraction * length;
    h.point = ray.GetPoint(h.distance);
    h.normal = math::Normalized(normal);
    return h;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit* hit) {
    float length = 0;
    std::vector<Hit> hits = CastRay(ray, maxDistance, mask, length);
    if (hits.empty()) return false;
    if (hit)
        *hit = MakeHit(ray, length, *hits[0].entry->collider, float(hits[0].fraction),
                       FromBt(hits[0].normal));
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance,
                                                 LayerMask mask) {
    float length = 0;
    std::vector<RaycastHit> out;
    for (const Hit& h : CastRay(ray, maxDistance, mask, length))
        out.push_back(
            MakeHit(ray, length, *h.entry->collider, float(h.fraction), FromBt(h.normal)));
    return out;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    if (!Finite(g)) {
        Log::Error("Physics.SetGravity: the gravity is not a finite vector; it stays as it was");
        return;
    }
    gravity_ = g;
}

}  // namespace ph
