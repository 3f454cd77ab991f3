/*
 * Keeps two plain lists, passengers in play and input markers, that others add to and remove from.
 */
#include "game/passenger/PassengerManager.h"

#include <algorithm>

namespace ph {

PH_DEFINE_COMPONENT(PassengerManager)

namespace {
// Matches by object identity and erases one entry at most; an item not in the list changes
// nothing, and the rest keep their order.
void RemoveFirst(std::vector<Ref<GameObject>>& list, GameObject* item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [item](const Ref<GameObject>& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void PassengerManager::AddGamePassenger(GameObject* passenger) {
    InGamePassenger.emplace_back(passenger);
}

void PassengerManager::RemoveGamePassenger(GameObject* passenger) {
    RemoveFirst(InGamePassenger, passenger);
}

void PassengerManager::AddInputPointers(GameObject* InputPointer) {
    InputPointers.emplace_back(InputPointer);
}

void PassengerManager::RemoveInputPointers(GameObject* InputPointer) {
    RemoveFirst(InputPointers, InputPointer);
}

}  // namespace ph
