#pragma once

namespace ph {

// Registers the components of the demo scene.
void RegisterDemoTypes();

}  // namespace ph
