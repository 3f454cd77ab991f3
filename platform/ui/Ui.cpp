/*
 * Enters the UI's component types in the type registry. Selectable is abstract and has no entry;
 * Slider passes its fields on itself.
 */
#include "platform/ui/Ui.h"

#include "platform/core/TypeInfo.h"

namespace ph {

void RegisterUiTypes() {
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<RawImage>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Slider>();
    TypeRegistry::Register<EventSystem>();
}

}  // namespace ph
