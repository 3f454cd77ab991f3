// The lifecycle (Awake, OnEnable, Start, OnDisable, OnDestroy and the batches that order them),
// the object store, destroys and copies.
#include "platform/core/Engine.h"

#include <unordered_set>

#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace ph {

void Engine::QueueStart(Component& c) {
    // The queued flag keeps a component that is switched off and on again before its Start from
    // entering the queue twice.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(c.handle());
}

void Engine::RunPendingStarts() {
    // The size is read anew on each pass, so components enabled by a Start callback are started in
    // the same run. Handles are queued instead of pointers because a component may be destroyed
    // while it waits.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(startQueue_[i]));
        if (!c) continue;
        c->startQueued_ = false;
        // A component that is off by now loses its place; its next OnEnable queues it again. The
        // started flag is set before the call, so switching itself off and on inside Start does
        // not queue a second one.
        if (c->live_ && !c->started_) {
            c->started_ = true;
            Guard(*c, "Start", [c] { c->Start(); });
        }
    }
    startQueue_.clear();
}

void Engine::ActivateComponent(Component& c) {
    if (c.destroyQueued_) return;
    if (&c == c.gameObject_->transform_) {  // no callbacks to run
        c.awoken_ = c.started_ = true;
        c.live_ = c.gameObject_->activeInHierarchy();
        return;
    }
    // Awake runs once, even for a disabled component on an active object. The flag goes up before
    // the callback so that enabling the component from inside Awake does not run it again.
    if (!c.awoken_) {
        c.awoken_ = true;
        const TypeInfo& t = c.type();
        if (t.hasUpdate) {
            // The slot remembers the list position, so RemoveFromLists can clear the entry without
            // a search. Joining the list is not enough to be updated: RunUpdates also asks for
            // live and started.
            c.updateSlot_ = static_cast<uint32_t>(updateList_.size());
            updateList_.push_back(&c);
        }
        if (t.hasFixedUpdate) {
            c.fixedUpdateSlot_ = static_cast<uint32_t>(fixedUpdateList_.size());
            fixedUpdateList_.push_back(&c);
        }
        Guard(c, "Awake", [&c] { c.Awake(); });
    }
    // Checked after Awake, which may have disabled the component, queued its destruction,
    // deactivated its object or already brought it live through a nested call.
    if (c.enabled_ && !c.live_ && !c.destroyQueued_ && c.gameObject().activeInHierarchy()) {
        c.live_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
        QueueStart(c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    // Deactivating the object stops the component's routines, which merely disabling the component
    // does not. Delayed calls are not cancelled here.
    scheduler_.StopAll(c);
}

void Engine::RunActivation(const std::vector<Handle>& roots) {
    // Hierarchy order over every active object below the roots; each object once.
    std::vector<Handle> order;
    std::vector<Handle> stack;
    // Pushed in reverse so they pop in order. For roots A and B, where A has children C and D, the
    // order is A, C, D, B.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        Handle h = stack.back();
        stack.pop_back();
        auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go || !go->activeInHierarchy()) continue;
        order.push_back(h);
        const auto& kids = go->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back((*it)->gameObject().handle());
    }
    // An object can be reached both as a root of its own and through its parent; its first place
    // counts. The handle list is finished before any callback runs, so callbacks may change the
    // hierarchy without upsetting the walk.
    std::unordered_set<uint64_t> seen;
    for (Handle h : order) {
        if (!seen.insert(uint64_t(h.index) << 32 | h.generation).second) continue;
        auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            // A callback may deactivate the object halfway, and its remaining components must then
            // stay asleep.
            if (!go->activeInHierarchy()) break;
            ActivateComponent(*go->components_[i]);
        }
    }
}

void Engine::EndBatch() {
    // Only the outermost close goes on, and a close with no open batch does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Handle> roots;
    // Taken out before activation, since callbacks may open batches of their own that fill
    // batchRoots_ again.
    roots.swap(batchRoots_);
    RunActivation(roots);
}

void Engine::OnComponentAdded(Component& c) {
    // On an inactive object the component stays asleep until ChangeHierarchy finds the object
    // active.
    if (!c.gameObject().activeInHierarchy()) return;
    if (batching()) {
        batchRoots_.push_back(c.gameObject().handle());
        return;
    }
    ActivateComponent(c);
}

void Engine::OnComponentEnabledChanged(Component& c) {
    // A component that has not been awoken only keeps the new flag, which ActivateComponent reads
    // when its object wakes.
    if (c.enabled_) {
        if (c.awoken_ && !batching()) ActivateComponent(c);
    } else if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void Engine::CollectSubtree(GameObject& root, std::vector<std::pair<GameObject*, bool>>& out) {
    // Records the active state before a change, parents ahead of children, so ChangeHierarchy can
    // tell afterwards which objects switched.
    out.emplace_back(&root, root.activeInHierarchy());
    for (Transform* child : root.transform().children())
        CollectSubtree(child->gameObject(), out);
}

void Engine::DispatchTriggerEnter(GameObject& target, Collider& other) {
    if (!target.activeInHierarchy()) return;
    for (size_t i = 0; i < target.components_.size(); ++i) {
        Component* c = target.components_[i].get();
        // Being live is not required, so a disabled component still gets trigger events once it is
        // awoken. The pause callback below does ask for live.
        if (c->awoken_ && !c->destroyQueued_ && c->type().hasTriggerEnter)
            Guard(*c, "OnTriggerEnter", [c, &other] { c->OnTriggerEnter(other); });
    }
}

void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    // Walked by index because callbacks may create objects, which can move the vector's storage,
    // or destroy them, which leaves null entries.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go || !go->activeInHierarchy()) continue;
        for (size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->live_ && c->type().hasApplicationPause)
                Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

// ---- Objects ------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent, int scene) {
    auto* go = new GameObject(std::move(name), scene);
    objects_.emplace_back(go);
    go->transform_ =
        static_cast<Transform*>(go->Attach(std::unique_ptr<Component>(new Transform())));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    // DestroyObjectNow finds the object's entry through this slot, which SweepLists renumbers
    // whenever it packs the store.
    go->slot_ = objects_.size() - 1;
    // Done after linking to the parent, as the active state depends on the ancestors; the batch
    // test below needs the result.
    go->RefreshHierarchyFlags();
    if (batching() && go->activeInHierarchy()) batchRoots_.push_back(go->handle());
    return go;
}

size_t Engine::objectCount() const {
    size_t n = 0;
    for (const auto& o : objects_)
        if (o) ++n;
    return n;
}

GameObject* Engine::CloneTree(const GameObject& src, Transform* parent, int scene, CopyContext& ctx,
                              std::vector<std::pair<const Component*, Component*>>& pairs) {
    GameObject* dst = CreateObject(src.name, nullptr, scene);
    dst->activeSelf_ = src.activeSelf_;
    dst->layer = src.layer;
    dst->tag = src.tag;
    if (parent) {
        dst->transform_->parent_ = parent;
        parent->children_.push_back(dst->transform_);
    }
    // These handle pairs let the field copy turn references into the original hierarchy into
    // references into the new one.
    ctx.Add(src.handle(), dst->handle());
    ctx.Add(src.transform_->handle(), dst->transform_->handle());
    pairs.emplace_back(src.transform_, dst->transform_);
    // Starts at 1 because component 0 is the Transform, which CreateObject has already attached.
    for (size_t i = 1; i < src.components_.size(); ++i) {
        const Component* sc = src.components_[i].get();
        const TypeInfo& t = sc->type();
        if (!t.create) continue;
        Component* dc = dst->Attach(std::unique_ptr<Component>(t.create()));
        dc->enabled_ = sc->enabled_;
        ctx.Add(sc->handle(), dc->handle());
        pairs.emplace_back(sc, dc);
    }
    for (Transform* child : src.transform_->children_)
        CloneTree(child->gameObject(), dst->transform_, scene, ctx, pairs);
    return dst;
}

GameObject* Engine::CopyHierarchy(const GameObject& original, Transform* parent, int scene) {
    CopyContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    pairs.reserve(16);
    GameObject* root = CloneTree(original, parent, scene, ctx, pairs);
    // Fields last, once the whole copy exists, so references inside it are remapped to the copy.
    for (auto& [src, dst] : pairs)
        src->type().copy(*src, *dst, ctx);
    // CloneTree sets the active flags and parent links directly, so the hierarchy state is worked
    // out here, once for the whole copy.
    root->RefreshHierarchyFlags();
    return root;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    int scene = parent ? parent->gameObject().scene() : activeScene_;
    // A copy placed under a template's object still belongs to the active scene, not to the
    // templates.
    if (scene == kTemplateScene) scene = activeScene_;
    // The batch holds back Awake and OnEnable until the fields are copied. The root may be listed
    // twice by then, which RunActivation filters out.
    BeginBatch();
    GameObject* root = CopyHierarchy(original, parent, scene);
    batchRoots_.push_back(root->handle());
    EndBatch();
    return root;
}

GameObject* Engine::InstantiateTemplate(const GameObject& original, std::string name) {
    GameObject* root = CopyHierarchy(original, nullptr, kTemplateScene);
    root->name = std::move(name);
    return root;
}

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0) {
        // The delay runs in scaled game time and is checked at cleanup: asked for at 10.0 with a
        // delay of 0.5, the target goes in the first frame whose time reaches 10.5. A time scale
        // of 0 holds it back.
        delayedDestroys_.push_back({target->handle(), time_ + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        // A Transform cannot be destroyed by itself, since the rest of the engine reaches the
        // object's hierarchy through it.
        if (c->destroyQueued_ || c == c->gameObject_->transform_) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.push_back(target->handle());
}

void Engine::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c == c->gameObject_->transform_) return;
        TeardownComponent(*c);
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root, whichever object of the tree was passed; a template stays a
    // template.
    GameObject& root = object.transform().root().gameObject();
    if (root.scene_ != kTemplateScene) root.scene_ = kPersistentScene;
}

void Engine::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        size_t kept = 0;
        for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
            // The small margin keeps rounding in the summed clock from delaying a destroy by a
            // frame. Entries not yet due move down over the removed ones, and a target that is
            // already gone resolves to null, which Destroy ignores.
            if (time_ + 1e-7 >= delayedDestroys_[i].due)
                Destroy(ObjectTable::Resolve(delayedDestroys_[i].target));
            else
                delayedDestroys_[kept++] = delayedDestroys_[i];
        }
        delayedDestroys_.resize(kept);
    }
    // Repeated until empty, because OnDisable and OnDestroy may queue further destroys, which then
    // happen in the same cleanup.
    while (!destroyQueue_.empty()) {
        std::vector<Handle> batch;
        batch.swap(destroyQueue_);
        for (Handle h : batch) {
            Object* o = ObjectTable::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyObjectNow(*go);
            else
                DestroyImmediate(o);
        }
    }
}

void Engine::TeardownComponent(Component& c) {
    // Set first, so that a callback enabling the component again is turned away by
    // ActivateComponent.
    c.destroyQueued_ = true;
    if (c.live_) {
        c.live_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    scheduler_.StopAll(c);
    scheduler_.CancelInvokes(c, nullptr);
    // A component that never had its Awake gets no OnDestroy either.
    if (c.awoken_ && &c != c.gameObject_->transform_)
        Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    RemoveFromLists(c);
}

void Engine::RemoveFromLists(Component& c) {
    if (c.updateSlot_ != UINT32_MAX) {
        // Cleared instead of erased: a loop may be walking the list, and the other components'
        // slots must stay right until SweepLists packs it.
        updateList_[c.updateSlot_] = nullptr;
        c.updateSlot_ = UINT32_MAX;
        listsDirty_ = true;
    }
    if (c.fixedUpdateSlot_ != UINT32_MAX) {
        fixedUpdateList_[c.fixedUpdateSlot_] = nullptr;
        c.fixedUpdateSlot_ = UINT32_MAX;
        listsDirty_ = true;
    }
}

void Engine::DestroyObjectNow(GameObject& go) {
    go.destroyQueued_ = true;
    // Children first, each completely, then this object's components in order.
    while (!go.transform_->children_.empty())
        DestroyObjectNow(go.transform_->children_.back()->gameObject());
    for (size_t i = 0; i < go.components_.size(); ++i)
        TeardownComponent(*go.components_[i]);
    // This also takes the object out of its parent's child list, which is what lets the parent's
    // loop over its children end.
    go.transform_->DetachFromParent();
    size_t slot = go.slot_;
    if (slot < objects_.size() && objects_[slot].get() == &go) {
        // Frees the object, so go must not be used after this. The empty entry stays until the
        // sweep.
        objects_[slot].reset();
        objectsDirty_ = true;
    }
}

void Engine::SweepLists() {
    if (listsDirty_) {
        // Packs in place and keeps the order: A, null, B becomes A, B, and B's slot goes from 2 to
        // 1.
        auto sweep = [](std::vector<Component*>& list, uint32_t Component::*slot) {
            size_t kept = 0;
            for (Component* c : list) {
                if (!c) continue;
                c->*slot = static_cast<uint32_t>(kept);
                list[kept++] = c;
            }
            list.resize(kept);
        };
        sweep(updateList_, &Component::updateSlot_);
        sweep(fixedUpdateList_, &Component::fixedUpdateSlot_);
        listsDirty_ = false;
    }
    if (objectsDirty_) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
        for (size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->slot_ = i;
        objectsDirty_ = false;
    }
}

}  // namespace ph
