#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

// The passenger level's registry: the templates of passengers, gates and input markers, and the
// passengers still in play. Starting passengers are spawned under its object.
class PassengerManager : public Component {
    PH_COMPONENT(PassengerManager)
  public:
    std::vector<TemplateRef<GameObject>> PassengersSet;  // a passenger template per ColorType
    std::vector<TemplateRef<GameObject>> OutputGateSet;  // a gate template per ColorType
    TemplateRef<GameObject> InputPointerObj;             // the marker of a free input point
    std::vector<Ref<GameObject>> InputPointers;          // a registry of input markers
    std::vector<Ref<GameObject>> InGamePassenger;        // the passengers still in play

    template <class V>
    void fields(V& v) {
        v("PassengersSet", PassengersSet);
        v("OutputGateSet", OutputGateSet);
        v("InputPointerObj", InputPointerObj);
        v("InputPointers", InputPointers);
        v("InGamePassenger", InGamePassenger);
    }

    // A passenger enters play.
    void AddGamePassenger(GameObject* passenger);
    // A passenger leaves play (the first entry of it).
    void RemoveGamePassenger(GameObject* passenger);
    // Keeps a marker in the registry.
    void AddInputPointers(GameObject* InputPointer);
    // Drops a marker from the registry (the first entry of it).
    void RemoveInputPointers(GameObject* InputPointer);
};

}  // namespace ph
