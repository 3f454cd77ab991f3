#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ph {

// Position, rotation and scale of a game object, relative to its parent, and the hierarchy.
class Transform : public Component {
    PH_COMPONENT(Transform)
  public:
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};

    template <class V>
    void fields(V& v) {
        v("localPosition", localPosition);
        v("localRotation", localRotation);
        v("localScale", localScale);
    }

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = math::Euler(degrees); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    void SetForward(const Vector3& f) { SetRotation(math::LookRotation(f)); }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;  // rotation and scale
    Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name or by path "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    // A number that changes whenever this transform's world placement may have (its own
    // values, a parent's, or its parent): what a system that keeps world placements compares.
    uint64_t worldStamp() const { return World().stamp; }

    // Open while a pass only reads placements and nothing moves, reparents or destroys a
    // Transform (the physics world's sync): each placement is then checked against its local
    // values once per scope rather than once per read, so reading a deep object's placement
    // does not walk up its chain again for every collider below the same parents.
    class StillScope {
      public:
        StillScope();
        ~StillScope();
        StillScope(const StillScope&) = delete;
        StillScope& operator=(const StillScope&) = delete;

      private:
        uint64_t outer_;  // the scope open around this one, 0: none
    };

  private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();

    // The world placement as last worked out and the local values it was worked out from.
    // Local values are public fields that code writes directly, so the cache is checked
    // against them (and against its parent's, up the chain) on every read rather than told of
    // changes; a board at rest reads the same placements every step without redoing them.
    struct WorldCache {
        Vector3 position{0}, scale{0};
        Quaternion rotation{0, 0, 0, 0};
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;      // 0: nothing worked out yet
        uint64_t checkedIn = 0;  // the StillScope in which it was last checked, 0: none
        Matrix4 matrix{1};
        Matrix4 inverse{1};
        bool hasInverse = false;
        Quaternion worldRotation{1, 0, 0, 0};
        Vector3 worldScale{1};
    };
    const WorldCache& World() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldCache world_;
};

}  // namespace ph
