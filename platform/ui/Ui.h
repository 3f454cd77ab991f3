#pragma once
// Everything game code needs from the screen-space UI.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiSystem.h"

namespace ph {

// Registers the UI's component types (Canvas, RectTransform, Image, RawImage, Text, Button,
// Slider, CanvasGroup, EventSystem) by name for content files and the scenario runner.
void RegisterUiTypes();

}  // namespace ph
