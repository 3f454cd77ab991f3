#pragma once
// Finding and changing the components of a scene document before it is built, also those that
// come from template copies (a level scene that is one copy of a shared level template, say).
#include <functional>
#include <string_view>

#include "platform/core/Fields.h"

namespace ph {

// Calls `edit` with the "fields" object of every component of type `type` in the scene
// document: components written in an object entry, and components inside a template copy,
// through an override of that copy (made when the copy has none for it; later overrides win, so
// the edit is placed last). Returns how many there were.
int EditSceneComponents(Json& doc, std::string_view type, const std::function<void(Json&)>& edit);

// Whether the scene document holds a component of type `type`, written or from a template.
bool SceneHoldsComponent(const Json& doc, std::string_view type);

}  // namespace ph
