/*
 * Implements scene objects: their creation through the engine, lookup by name or path, activity
 * flags and component list. The engine's object list is what Find walks, while parent and child
 * links come from each object's Transform. Activity is cached per object and pushed down the tree
 * by RefreshHierarchyFlags, whereas the scene is read from the root on demand.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

#include <typeinfo>

namespace ph {

GameObject::GameObject(std::string n, int scene) : name(std::move(n)), scene_(scene) {}

GameObject::~GameObject() {
    // Components go first (reverse order), the transform last.
    while (!components_.empty())
        components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    return e.CreateObject(std::move(name), parent,
                          parent ? parent->gameObject().scene() : e.activeScene());
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return Engine::Get().CreateObject(std::move(name), nullptr, kTemplateScene);
}

// Compares the path from its last segment upwards, moving to the parent after each match.
// "Panel/Button" accepts a Button under a Panel at any depth, because the walk stops once the
// segments run out.
static bool MatchesPath(const GameObject& go, std::string_view path) {
    const Transform* t = &go.transform();
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject().name != last) return false;
        t = t->parent();
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        if (path.empty()) return t == nullptr;  // "/a/b" must start at a root
    }
    return true;
}

// Inactive objects and empty list slots are skipped, so duplicates resolve to the first active
// match in list order.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (const auto& o : Engine::Get().objects()) {
        if (!o || !o->activeInHierarchy()) continue;
        if (isPath ? MatchesPath(*o, nameOrPath) : o->name == nameOrPath) return o.get();
    }
    return nullptr;
}

// Only the root's scene_ counts, so reparenting needs no update of the children's own values.
int GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    Engine::Get().ChangeHierarchy(*this, [&] { activeSelf_ = active; });
}

// Reads the parent's cached flag, so it must run from the top down, with the parent already
// current. A template root counts as having an inactive parent, which keeps its whole tree
// inactive even where activeSelf_ is true.
void GameObject::RefreshHierarchyFlags() {
    const Transform* p = transform_->parent();
    bool parentActive = p ? p->gameObject().activeInHierarchy_ : scene_ != kTemplateScene;
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (Transform* child : transform_->children())
        child->gameObject().RefreshHierarchyFlags();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // Type tests look the exact type up by number, so it must be the class's own information.
    const TypeInfo& type = component->type();
    Component& c = *component;
    // typeid on the reference yields the dynamic type. A subclass that merely inherits type()
    // therefore gets kTypeSlots instead of its base's index.
    component->typeIndex_ = &typeid(c) == type.cppType ? type.index : kTypeSlots;
    components_.push_back(std::move(component));
    return components_.back().get();
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("Cannot add " + type.name + " to '" + name + "': the type is abstract");
        return nullptr;
    }
    // Attach runs first so that the engine is told about a component that already has its owner
    // and its place in the list.
    Component* c = Attach(std::unique_ptr<Component>(type.create()));
    Engine::Get().OnComponentAdded(*c);
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (type.isInstance(*c)) return c.get();
    return nullptr;
}

}  // namespace ph
