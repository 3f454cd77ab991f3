/*
 * Registers the render types and installs the lookup from a world object's position to its screen
 * point, empty without a main camera.
 */
#include "app/ModuleWiring.h"
#include "app/ScenarioExtensions.h"
#include "platform/visual/Render.h"

namespace ph {

void WireRender() {
    RegisterRenderTypes();
    ScenarioExtensions::SetWorldPoint([](GameObject& go) -> std::optional<Vector2> {
        Camera* camera = Camera::main();
        if (!camera) return std::nullopt;
        Vector3 p = camera->WorldToScreenPoint(go.transform().position());
        return Vector2(p.x, p.y);
    });
}

}  // namespace ph
