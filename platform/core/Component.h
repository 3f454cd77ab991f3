#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ph {

class GameObject;
class Transform;
class Collider;
struct TypeInfo;
class Component;

// Exact component types get a small number each (TypeInfo::index); the type tests keep a table
// this long per asked-for type, and test types numbered beyond it the slow way.
inline constexpr uint16_t kTypeSlots = 1024;

// `component->enabled = false;` switches a component off (OnDisable) and back on (OnEnable).
class EnabledProperty {
  public:
    explicit EnabledProperty(Component* owner) : owner_(owner) {}
    EnabledProperty(const EnabledProperty&) = delete;
    EnabledProperty& operator=(const EnabledProperty& other) { return *this = bool(other); }
    EnabledProperty& operator=(bool value);
    operator bool() const;

  private:
    Component* owner_;
};

// Base of every component: a piece of behaviour or data attached to a game object and driven by
// the engine's callbacks. Only the callbacks a type overrides cost anything per frame.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    virtual const TypeInfo& type() const = 0;

    GameObject& gameObject() const { return *gameObject_; }
    // False only while a new component is not attached to an object yet.
    bool hasGameObject() const { return gameObject_ != nullptr; }
    Transform& transform() const;
    const std::string& name() const;

    EnabledProperty enabled{this};
    bool isEnabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Timed routines owned by this component.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    // Delayed calls of this component's registered methods, by name, in scaled game time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Component lookups on the same object (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The number of this component's exact type, or kTypeSlots when its class has no type
    // information of its own (a subclass that did not declare itself a component).
    uint16_t typeIndex() const { return typeIndex_; }

    // The reflected field list of the base: nothing.
    template <class V>
    void fields(V&) {}

    // Engine-side state, readable for tests and tools.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool markedForDestroy() const { return destroyQueued_; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Scheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    uint32_t routineCount_ = 0;
    uint32_t updateSlot_ = UINT32_MAX;
    uint32_t fixedUpdateSlot_ = UINT32_MAX;
    uint16_t typeIndex_ = kTypeSlots;
};

// Declares the reflection hooks of a component class; pair with PH_DEFINE_COMPONENT in its .cpp.
#define PH_COMPONENT(T)                          \
  public:                                        \
    static const ::ph::TypeInfo& StaticType();   \
    const ::ph::TypeInfo& type() const override; \
                                                 \
  private:

}  // namespace ph
