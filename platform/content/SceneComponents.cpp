/*
 * Walks the JSON of a scene document and counts the components of one type, handing the "fields"
 * of each to an edit callback when there is one. Components written in an entry are reached
 * directly. Those a template copy brings are found by loading the template and walking its built
 * hierarchy, and are then edited through an override on the copy, so the template itself stays
 * unchanged.
 */
#include "platform/content/SceneComponents.h"

#include <string>
#include <vector>

#include "platform/content/Templates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {

// Paths below `root` ("" for the root itself) of the objects holding a component of `type`.
void PathsHolding(const Transform& t, const std::string& path, std::string_view type,
                  std::vector<std::string>& out) {
    // The break lists an object once even if it holds several components of the type, because an
    // override is looked up by path and type alone.
    for (const auto& c : t.gameObject().components())
        if (c->type().name == type) {
            out.push_back(path);
            break;
        }
    // The root adds no name of its own: its child Body gets "Body", and Head below that gets
    // "Body/Head".
    for (const Transform* child : t.children()) {
        const std::string& name = child->gameObject().name;
        PathsHolding(*child, path.empty() ? name : path + "/" + name, type, out);
    }
}

// A missing or non-object "fields" is replaced by an empty object, so the callback can set keys at
// once.
Json& FieldsOf(Json& holder) {
    if (!holder.contains("fields") || !holder["fields"].is_object())
        holder["fields"] = Json::object();
    return holder["fields"];
}

// The override of `copy` for the component of `type` at `path`: the last one there, or a new one.
Json& OverrideFor(Json& copy, const std::string& path, std::string_view type) {
    if (!copy.contains("overrides") || !copy["overrides"].is_array())
        copy["overrides"] = Json::array();
    Json& list = copy["overrides"];
    // Searches from the back because the last matching override wins. An override without a "path"
    // counts as one for the root, whose path is "".
    for (size_t i = list.size(); i-- > 0;) {
        Json& o = list[i];
        if (!o.is_object() || !o.contains("type") || o["type"] != type) continue;
        std::string at = o.contains("path") && o["path"].is_string() ? o["path"].get<std::string>()
                                                                     : std::string();
        if (at == path) return o;
    }
    Json o = {{"type", std::string(type)}};
    if (!path.empty()) o["path"] = path;
    list.push_back(std::move(o));
    // The reference points into the array, so it must be used before another override is appended,
    // which may move the elements.
    return list.back();
}

// With a null `edit` this only counts and leaves the entries as they are.
int Walk(Json& entries, std::string_view type, const std::function<void(Json&)>* edit) {
    if (!entries.is_array()) return 0;
    int found = 0;
    for (Json& e : entries) {
        if (!e.is_object()) continue;
        if (e.contains("components") && e["components"].is_array())
            for (Json& c : e["components"])
                if (c.is_object() && c.contains("type") && c["type"] == type) {
                    ++found;
                    if (edit) (*edit)(FieldsOf(c));
                }
        if (e.contains("template") && e["template"].is_string()) {
            std::vector<std::string> paths;
            if (GameObject* root = Templates::Find(e["template"].get<std::string>()))
                PathsHolding(root->transform(), "", type, paths);
            for (const std::string& path : paths) {
                ++found;
                if (edit) (*edit)(FieldsOf(OverrideFor(e, path, type)));
            }
        }
        if (e.contains("children")) found += Walk(e["children"], type, edit);
    }
    return found;
}

}  // namespace

int EditSceneComponents(Json& doc, std::string_view type, const std::function<void(Json&)>& edit) {
    if (!doc.is_object() || !doc.contains("objects")) return 0;
    return Walk(doc["objects"], type, &edit);
}

bool SceneHoldsComponent(const Json& doc, std::string_view type) {
    if (!doc.is_object() || !doc.contains("objects")) return false;
    Json objects = doc["objects"];  // Walk takes entries it may change; this one only looks
    return Walk(objects, type, nullptr) > 0;
}

}  // namespace ph
