#pragma once
// The components of one type that are enabled on active objects, kept by the components
// themselves (OnEnable adds, OnDisable and the destructor remove), for systems that visit them
// every frame: a scene search would look at every object each time. In the order they were
// enabled.
#include <algorithm>
#include <vector>

namespace ph {

template <class T>
class EnabledList {
  public:
    // The one list of T: made on first use and never destroyed, so components that outlive
    // static destruction (an engine held in a static and torn down at exit) still find it.
    static EnabledList& Of() {
        static auto* list = new EnabledList;
        return *list;
    }

    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }

  private:
    std::vector<T*> items_;
};

}  // namespace ph
