#pragma once
// Every existing component of one type, kept by the components themselves (the constructor adds,
// the destructor removes), for types the renderer and the game look up every frame (cameras,
// lights, canvases): a scene search looks at every object and component each time, this list only
// at the few of its type.
#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"

namespace ph {

template <class T>
class TypeList {
  public:
    // The one list of T: made on first use and never destroyed, so components that outlive
    // static destruction (an engine held in a static and torn down at exit) still find it.
    static TypeList& Of() {
        static auto* list = new TypeList;
        return *list;
    }

    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) { std::erase(items_, item); }

    // Those on objects active in the hierarchy, in the objects' creation order and each object's
    // component order: what FindObjectsOfType<T>() finds, without visiting the scene.
    std::vector<T*> Active() const {
        std::vector<T*> out;
        for (T* item : items_)
            if (item->hasGameObject() && item->gameObject().activeInHierarchy())
                out.push_back(item);
        std::sort(out.begin(), out.end(), [](const T* a, const T* b) {
            const GameObject& ga = a->gameObject();
            const GameObject& gb = b->gameObject();
            if (&ga != &gb) return ga.objectIndex() < gb.objectIndex();
            return IndexIn(ga, a) < IndexIn(gb, b);
        });
        return out;
    }

  private:
    static size_t IndexIn(const GameObject& go, const T* item) {
        const auto& all = go.components();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].get() == item) return i;
        return all.size();
    }

    std::vector<T*> items_;
};

}  // namespace ph
