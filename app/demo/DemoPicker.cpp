/*
 * When mouse button 0 goes down, casts a ray from the main camera through the pointer and reverses
 * the spinner it finds.
 */
#include "app/demo/DemoPicker.h"

#include "app/demo/DemoSpinner.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(DemoPicker)

void DemoPicker::Update() {
    Camera* camera = Camera::main();
    if (!camera || !Input::GetMouseButtonDown(0)) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), 100, mask, &hit))
        return;
    ++picks;
    lastPicked = &hit.transform->gameObject();
    // The search includes parents, so hitting a child part works; an object without a spinner
    // still counts as a pick.
    if (auto* spinner = hit.transform->GetComponentInParent<DemoSpinner>()) spinner->Reverse();
}

}  // namespace ph
