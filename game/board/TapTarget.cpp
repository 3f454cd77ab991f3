/*
 * On the frame button 0 goes down, casts a single ray from the main camera and fires onTap if the
 * hit belongs to this object.
 */
#include "game/board/TapTarget.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(TapTarget)

void TapTarget::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), 100, layers, &hit) ||
        !hit.transform)
        return;
    // Climbing the parents from the hit makes a collider on a child count too.
    for (Transform* t = hit.transform.get(); t; t = t->parent()) {
        if (t != &transform()) continue;
        onTap.Invoke();
        return;
    }
}

}  // namespace ph
