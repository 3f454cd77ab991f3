/*
 * Works out world placements from local values and keeps the links between parents and children.
 * World() checks a transform's cache against its local values and its parent's stamp, going up the
 * chain first, and the matrix, rotation and scale readings build on it. The world setters go the
 * other way: they convert the wanted value through the parent and store only the local result,
 * which the next read notices by comparison.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(Transform)

static Matrix4 LocalMatrix(const Transform& t) {
    // Scaling the rotation's columns and putting the position in the last one means a point is
    // scaled first, then turned, then moved.
    Matrix4 m = glm::mat4_cast(t.localRotation);
    m[0] *= t.localScale.x;
    m[1] *= t.localScale.y;
    m[2] *= t.localScale.z;
    m[3] = Vector4(t.localPosition, 1);
    return m;
}

namespace {
// Bit for bit: a value that went from 0 to -0 (or between two NaNs) is a change too.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
// One counter serves all transforms, so a child moved to another parent cannot mistake the new
// parent's stamp for the old one's.
uint64_t g_lastStamp = 0;
// The open StillScope's number (0 while none is open) and the last one handed out.
uint64_t g_stillScope = 0;
uint64_t g_lastStillScope = 0;
}  // namespace

Transform::StillScope::StillScope() : outer_(g_stillScope) {
    // A nested scope gets a new number too, so checks made in another scope do not count in this
    // one.
    g_stillScope = ++g_lastStillScope;
}

Transform::StillScope::~StillScope() {
    g_stillScope = outer_;
}

const Transform::WorldCache& Transform::World() const {
    WorldCache& w = world_;
    // With no scope open the number is 0 and the full check below runs on every read.
    if (g_stillScope != 0 && w.checkedIn == g_stillScope) return w;
    w.checkedIn = g_stillScope;
    // The parent is brought up to date first, because that may give it a new stamp. If its stamp
    // went from 7 to 12, a parentStamp of 7 no longer matches here and this transform is worked
    // out again, as are its own children when they are read.
    const WorldCache* up = parent_ ? &parent_->World() : nullptr;
    if (w.stamp != 0 && w.parent == parent_ && (!up || w.parentStamp == up->stamp) &&
        Same(w.position, localPosition) && Same(w.rotation, localRotation) &&
        Same(w.scale, localScale))
        return w;
    w.position = localPosition;
    w.rotation = localRotation;
    w.scale = localScale;
    w.parent = parent_;
    w.parentStamp = up ? up->stamp : 0;
    Matrix4 local = LocalMatrix(*this);
    w.matrix = up ? up->matrix * local : local;
    // The stored inverse belonged to the old matrix; worldToLocalMatrix() makes a new one only
    // when asked.
    w.hasInverse = false;
    w.worldRotation = up ? up->worldRotation * localRotation : localRotation;
    // Multiplied axis by axis without regard to rotation, so below a turned parent with uneven
    // scale it can differ from the scaling in the matrix.
    w.worldScale = up ? up->worldScale * localScale : localScale;
    w.stamp = ++g_lastStamp;
    return w;
}

Matrix4 Transform::localToWorldMatrix() const {
    return World().matrix;
}

Matrix4 Transform::worldToLocalMatrix() const {
    const WorldCache& w = World();
    if (!w.hasInverse) {
        world_.inverse = glm::inverse(w.matrix);
        world_.hasInverse = true;
    }
    return w.inverse;
}

Vector3 Transform::position() const {
    // Needs only the parent's matrix, so reading the position after a move does not rebuild this
    // transform's own cache.
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return World().worldRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps repeated turns from drifting away from unit length.
    localRotation = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    return World().worldScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return rotation() * local;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 0));
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 0));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta follows this transform's own axes but ignores scale: 2 units forward stay 2
    // world units at any size.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    // Multiplying on the left turns about the world's axes, on the right about the transform's
    // own.
    Quaternion q = math::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation = glm::normalize(localRotation * q);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    Vector3 d = worldTarget - position();
    // A target at practically the same position gives no direction to face, so the rotation is
    // kept.
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // From the back: teardown takes children last first, so a wide parent empties in linear time.
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base() points one past its element, hence the step before converting it
    // for erase().
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at the new parent itself, so making a transform its own parent is refused as
    // well.
    for (const Transform* t = newParent; t; t = t->parent_) {
        if (t == this) {
            Log::Error("Cannot make '" + gameObject().name + "' a child of its own descendant");
            return;
        }
    }
    // World values and scene are read while the old parent is still linked; after the detach they
    // would come out relative to nothing.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    int oldScene = gameObject().scene();
    Engine::Get().ChangeHierarchy(gameObject(), [&] {
        DetachFromParent();
        if (newParent) {
            parent_ = newParent;
            newParent->children_.push_back(this);
        } else {
            // An object that becomes a root stays in the scene it was in under its parent.
            gameObject().scene_ = oldScene;
        }
        if (worldPositionStays) {
            // The new link must be in place by now, since both setters convert through parent_.
            SetPosition(wp);
            SetRotation(wr);
            Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1);
            // World scale is divided by the parent's per axis: 6 under a parent of 2 gives a local
            // 3. Where the parent's scale is 0 the world value is taken as it is, avoiding a
            // division by zero.
            localScale = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                 ps.z != 0 ? ws.z / ps.z : ws.z);
        }
    });
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != first) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: for "a/b", if the first "a" has no "b", the search goes on to
        // the next "a".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    // A root has no sibling list and reports 0.
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the size is also the last valid place: among 4 children, 3
    // remain and an index of 3 or 9 both mean the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex() to turn the huge index into the end of the list.
    SetSiblingIndex(INT32_MAX);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace ph
