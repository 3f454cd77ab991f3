/*
 * Adds the counter, spinner and picker to TypeRegistry; a new demo component needs registering
 * here too.
 */
#include "app/demo/DemoTypes.h"

#include "app/demo/DemoCounter.h"
#include "app/demo/DemoPicker.h"
#include "app/demo/DemoSpinner.h"

namespace ph {

void RegisterDemoTypes() {
    TypeRegistry::Register<DemoCounter>();
    TypeRegistry::Register<DemoSpinner>();
    TypeRegistry::Register<DemoPicker>();
}

}  // namespace ph
