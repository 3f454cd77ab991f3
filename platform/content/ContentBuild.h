#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// Builds the objects of one content file (a scene or a template) in two passes: first every
// object, component and template copy, then every field, so references may point forward to
// objects further down the file. All or nothing: when anything is wrong, Finish() destroys what
// was made before any of it ran, and errors() names the file and the JSON path of each fault.
//
// An object entry:
//   {"name": "Button", "active": true, "layer": "UI" | 5, "tag": "Player",
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]},
//    "components": [{"type": "Counter", "enabled": true, "fields": {...}}],
//    "children": [...]}
// or a copy of a template with overrides (plus components and children of its own):
//   {"template": "Figure", "name": "Fig1", "transform": {...},
//    "overrides": [{"path": "Body/Head", "active": false, "type": "Spinner", "fields": {...}}]}
// or an object whose children a registered generator makes:
//   {"name": "Session1", "generate": "board", "params": {...}}
class ContentBuild : public LoadContext {
  public:
    explicit ContentBuild(std::string fileName);

    // Pass one for a scene document {"objects": [...]}: its roots in the active scene. The
    // document must outlive Finish().
    void Scene(const Json& document);
    // Pass one for the root entry of a template file: the root becomes the template `name`. The
    // entry must outlive Finish().
    GameObject* TemplateRoot(const Json& entry, const std::string& name);
    // Pass one for an object entry (generators use this): makes it, and everything below it,
    // under `parent`, or at the root of the active scene. The build keeps its own copy of
    // `entry`; its fields are read in Finish().
    GameObject* Object(const Json& entry, Transform* parent);
    // Pass one for a copy of the template `templateName`, named `name`, under `parent`, placed by
    // `transform` ({"position": [x, y, z], "scale": ...}): how generators lay out their pieces.
    // The copy's component T, or null after reporting that the template has none ("the cell
    // template "Cell" has no GridControl", `role` being "cell").
    template <class T>
    T* TemplateCopy(const std::string& templateName, const std::string& name, Json transform,
                    Transform* parent, const char* role);
    // Pass two: every field of every component made. False when the build has any error; then
    // everything it made is gone.
    bool Finish();

    bool ok() const { return !failed() && nested_.empty(); }
    // The errors of templates this file needed, then the file's own.
    std::vector<std::string> AllErrors() const;

    // References: an object path "Root/Child/Grandchild" from the roots of this file (a bare name
    // also finds the first object of that name anywhere in the file), a template by name, an
    // asset by kind and name.
    GameObject* ResolveObject(const std::string& path) override;
    GameObject* ResolveTemplate(const std::string& name) override;
    std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) override;

  private:
    struct PendingFields {
        Ref<Component> target;
        const Json* fields;  // inside a document or an entry the build keeps
        std::vector<std::string> path;
    };

    GameObject* Build(const Json& entry, Transform* parent, const std::string* templateName);
    void CheckEntryKeys(const Json& entry);
    void BuildChildren(const Json& list, GameObject& go);
    GameObject* MakeTemplateCopy(const Json& entry, Transform* parent,
                                 const std::string* templateName);
    void ApplyCommon(const Json& entry, GameObject& go);
    void ApplyTransform(const Json& t, Transform& transform);
    void AddComponents(const Json& list, GameObject& go);
    void AddComponent(const Json& entry, GameObject& go);
    void ApplyOverrides(const Json& list, GameObject& go);
    void ApplyOverride(const Json& override, GameObject& copy);
    GameObject* OverrideTarget(const Json& override, GameObject& copy);
    void Generate(const Json& entry, GameObject& go);
    void Defer(Component& c, const Json& fields);
    GameObject* FindTemplate(const std::string& name);
    GameObject* TemplateCopyObject(const std::string& templateName, const std::string& name,
                                   Json transform, Transform* parent);

    std::vector<Ref<GameObject>> roots_;
    std::vector<PendingFields> pending_;
    std::vector<std::string> nested_;
    std::deque<Json> owned_;  // entries generators gave, kept until Finish
};

template <class T>
T* ContentBuild::TemplateCopy(const std::string& templateName, const std::string& name,
                              Json transform, Transform* parent, const char* role) {
    GameObject* go = TemplateCopyObject(templateName, name, std::move(transform), parent);
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    Error("the " + std::string(role) + " template \"" + templateName + "\" has no " +
          T::StaticType().name);
    return nullptr;
}

}  // namespace ph
