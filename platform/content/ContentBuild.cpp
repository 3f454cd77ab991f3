/*
 * Turns object entries into game objects, leaving component fields until the objects they may
 * refer to exist. Scene, TemplateRoot and Object lead into Build, which makes an object or a
 * template copy, applies its settings and goes down into children and generators. On the way Defer
 * queues fields with their JSON path, and Finish loads them. A fault is recorded under the path
 * that the PathStep objects hold and the work mostly goes on, so one run can report several.
 * Finish has to come last: it reads the queue, and it destroys the roots if anything failed.
 */
#include "platform/content/ContentBuild.h"

#include <algorithm>
#include <initializer_list>

#include "platform/content/AssetFiles.h"
#include "platform/content/Content.h"
#include "platform/content/ContentGenerators.h"
#include "platform/content/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// Depth first: the object itself, then each child's whole subtree in order, so a deep match under
// the first child comes before the second child.
GameObject* FindByName(GameObject& go, const std::string& name) {
    if (go.name == name) return &go;
    for (Transform* child : go.transform().children())
        if (GameObject* found = FindByName(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

ContentBuild::ContentBuild(std::string fileName) {
    file = std::move(fileName);
}

// Template errors come first because they are the cause of the "has errors" line that FindTemplate
// adds to this file's own.
std::vector<std::string> ContentBuild::AllErrors() const {
    std::vector<std::string> out = nested_;
    out.insert(out.end(), errors().begin(), errors().end());
    return out;
}

GameObject* ContentBuild::Object(const Json& entry, Transform* parent) {
    // Deferred fields point into this copy. A deque keeps its elements in place when it grows at
    // the end, so those pointers survive further calls, also ones made by a generator while this
    // Build is still running.
    owned_.push_back(entry);
    GameObject* go = Build(owned_.back(), parent, nullptr);
    // An object with a parent is not listed, as it goes when its root is destroyed.
    if (go && !parent) roots_.emplace_back(go);
    return go;
}

// Writes the copy as an ordinary entry, so it takes the same checks, naming and placing as one
// from a file.
GameObject* ContentBuild::TemplateCopyObject(const std::string& templateName,
                                             const std::string& name, Json transform,
                                             Transform* parent) {
    return Object({{"template", templateName}, {"name", name}, {"transform", std::move(transform)}},
                  parent);
}

void ContentBuild::Scene(const Json& doc) {
    if (!doc.is_object()) {
        WrongType(*this, "an object with \"objects\"", doc);
        return;
    }
    // An unknown key fails the build in Finish but does not stop the objects from being made, so
    // their faults are reported too.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") ErrorAt(it.key(), "unknown key of a scene (objects)");
    if (!doc.contains("objects")) return;
    const Json& objects = doc["objects"];
    PathStep step(*this, "objects");
    if (!objects.is_array()) WrongType(*this, "a list of object entries", objects);
    for (size_t i = 0; objects.is_array() && i < objects.size(); ++i) {
        PathStep item(*this, i);
        // A null result has already been reported by Build; the other entries are still built.
        if (GameObject* go = Build(objects[i], nullptr, nullptr)) roots_.emplace_back(go);
    }
}

GameObject* ContentBuild::TemplateRoot(const Json& entry, const std::string& name) {
    GameObject* go = Build(entry, nullptr, &name);
    if (go) roots_.emplace_back(go);
    return go;
}

// Reports why a template can't be used, under the caller's current path. A broken template's own
// errors go to nested_, since they carry the paths of another file.
GameObject* ContentBuild::FindTemplate(const std::string& name) {
    Templates::Lookup l = Templates::Load(name);
    switch (l.status) {
        case Templates::Status::Found:
            break;
        case Templates::Status::Missing:
            Error("no template named \"" + name + "\"");
            break;
        case Templates::Status::Cycle:
            Error("template \"" + name + "\" contains itself");
            break;
        case Templates::Status::Broken:
            nested_.insert(nested_.end(), l.errors.begin(), l.errors.end());
            Error("template \"" + name + "\" has errors");
            break;
    }
    return l.root;
}

void ContentBuild::CheckEntryKeys(const Json& e) {
    // "overrides" is known just for a copy; on a plain object it gets a message of its own, as the
    // key is right but its place is not.
    bool isCopy = e.contains("template");
    for (auto it = e.begin(); it != e.end(); ++it) {
        const std::string& k = it.key();
        bool known = IsOneOf(k, {"name", "active", "layer", "tag", "transform", "components",
                                 "children", "generate", "params"}) ||
                     (isCopy && IsOneOf(k, {"template", "overrides"}));
        if (!known)
            ErrorAt(k, k == "overrides" ? "overrides need a \"template\""
                                        : "unknown key of an object entry");
    }
    if (e.contains("name") && !e["name"].is_string()) {
        PathStep step(*this, "name");
        WrongType(*this, "a string", e["name"]);
    }
}

// The order of steps matters. Tag, layer and transform are set before a generator runs, so it sees
// the object placed. Overrides come before the entry's own components and children, so their paths
// and types are looked up in the template's content and not in what the entry adds. A non-null
// `templateName` means that the result becomes a template's root.
GameObject* ContentBuild::Build(const Json& e, Transform* parent, const std::string* templateName) {
    if (!e.is_object()) {
        WrongType(*this, "an object entry", e);
        return nullptr;
    }
    CheckEntryKeys(e);
    bool isCopy = e.contains("template");
    GameObject* go = nullptr;
    if (isCopy) {
        go = MakeTemplateCopy(e, parent, templateName);
        if (!go) return nullptr;
    } else {
        // A missing name reads as a JSON null here, so missing and wrongly typed names both fall
        // back: to the template's name if there is one, else to "GameObject". CheckEntryKeys has
        // reported the wrong type.
        std::string name = e.value("name", Json()).is_string() ? e["name"].get<std::string>()
                           : templateName                      ? *templateName
                                                               : std::string("GameObject");
        go = templateName ? GameObject::CreateTemplate(name) : GameObject::Create(name, parent);
    }
    ApplyCommon(e, *go);
    if (isCopy && e.contains("overrides")) {
        PathStep step(*this, "overrides");
        ApplyOverrides(e["overrides"], *go);
    }
    if (e.contains("components")) {
        PathStep step(*this, "components");
        AddComponents(e["components"], *go);
    }
    if (e.contains("children")) BuildChildren(e["children"], *go);
    if (e.contains("generate"))
        Generate(e, *go);
    else if (e.contains("params"))
        ErrorAt("params", "params need a \"generate\"");
    // Last, so the activation flags of the whole subtree are settled once.
    if (e.contains("active")) {
        PathStep step(*this, "active");
        if (e["active"].is_boolean())
            go->SetActive(e["active"].get<bool>());
        else
            WrongType(*this, "a boolean", e["active"]);
    }
    // Testers' tools stay in a player's build, switched off whatever the entry says.
    if (go->tag == kTestersOnlyTag && Content::buildKind() == BuildKind::Player)
        go->SetActive(false);
    return go;
}

void ContentBuild::BuildChildren(const Json& kids, GameObject& go) {
    PathStep step(*this, "children");
    if (!kids.is_array()) {
        WrongType(*this, "a list of object entries", kids);
        return;
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        PathStep item(*this, i);
        // The result is not needed: the child hangs under `go`, and a failure is already among the
        // errors.
        Build(kids[i], &go.transform(), nullptr);
    }
}

// Returns null when the name is no string or the template can't be used; Build then drops the
// whole entry, since there is nothing to apply the rest to.
GameObject* ContentBuild::MakeTemplateCopy(const Json& e, Transform* parent,
                                           const std::string* templateName) {
    GameObject* source = nullptr;
    {
        PathStep step(*this, "template");
        const Json& t = e["template"];
        if (!t.is_string())
            WrongType(*this, "a template name", t);
        else
            source = FindTemplate(t.get<std::string>());
    }
    if (!source) return nullptr;
    // Without a valid name, a scene copy keeps the name Instantiate gave it, while a new template
    // takes `templateName`.
    const bool named = e.contains("name") && e["name"].is_string();
    if (!templateName) {
        GameObject* go = Engine::Get().Instantiate(*source, parent);
        if (named) go->name = e["name"].get<std::string>();
        return go;
    }
    // A template made from another template: the copy itself is the new template's root.
    return Engine::Get().InstantiateTemplate(*source,
                                             named ? e["name"].get<std::string>() : *templateName);
}

void ContentBuild::ApplyCommon(const Json& e, GameObject& go) {
    if (e.contains("tag")) {
        PathStep step(*this, "tag");
        if (e["tag"].is_string())
            go.tag = e["tag"].get<std::string>();
        else
            WrongType(*this, "a string", e["tag"]);
    }
    if (e.contains("layer")) {
        PathStep step(*this, "layer");
        const Json& l = e["layer"];
        // -1 stands for "no such layer" in each branch, so one range check serves names and
        // numbers. A layer of 40 passes IntegerOf but fails the check and is reported as "unknown
        // layer 40", leaving the object's layer as it was.
        int layer = -1;
        if (l.is_string())
            layer = Layers::NameToLayer(l.get<std::string>());
        else if (l.is_number_integer())
            layer = IntegerOf<int>(l).value_or(-1);
        if (layer >= 0 && layer < 32)
            go.layer = layer;
        else if (l.is_string() || l.is_number_integer())
            Error("unknown layer " + l.dump());
        else
            WrongType(*this, "a layer name or number", l);
    }
    if (e.contains("transform")) {
        PathStep step(*this, "transform");
        ApplyTransform(e["transform"], go.transform());
    }
}

// Loaded at once and not deferred, so the values are there for generators. Keys that are left out
// keep their value: {"position": [1, 2, 3]} on a template copy moves it but keeps the template's
// rotation and scale.
void ContentBuild::ApplyTransform(const Json& t, Transform& transform) {
    if (!t.is_object()) {
        WrongType(*this, "an object with position, rotation and scale", t);
        return;
    }
    for (auto it = t.begin(); it != t.end(); ++it) {
        PathStep step(*this, it.key());
        if (it.key() == "position")
            FieldOps<Vector3>::Load(it.value(), transform.localPosition, *this);
        else if (it.key() == "rotation")
            FieldOps<Quaternion>::Load(it.value(), transform.localRotation, *this);
        else if (it.key() == "scale")
            FieldOps<Vector3>::Load(it.value(), transform.localScale, *this);
        else
            Error("unknown key of a transform (position, rotation, scale)");
    }
}

void ContentBuild::AddComponents(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        WrongType(*this, "a list of components", list);
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        PathStep item(*this, i);
        AddComponent(list[i], go);
    }
}

// An unknown key is reported but the component is still added; a type that can't be made adds
// nothing. `enabled` is set at once, while the fields wait for Finish.
void ContentBuild::AddComponent(const Json& c, GameObject& go) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        Error("a component needs a \"type\"");
        return;
    }
    for (auto it = c.begin(); it != c.end(); ++it)
        if (!IsOneOf(it.key(), {"type", "enabled", "fields"}))
            ErrorAt(it.key(), "unknown key of a component (type, enabled, fields)");
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type)
        ErrorAt("type", "unknown component type \"" + typeName + "\"");
    else if (typeName == "Transform")
        ErrorAt("type", "the transform is set with the object's \"transform\"");
    else if (!type->create)
        ErrorAt("type", typeName + " is abstract");
    // Gathers the three cases reported above; past this line `type` is known and can be created.
    if (!type || !type->create || typeName == "Transform") return;
    Component* made = go.AddComponent(*type);
    if (c.contains("enabled")) {
        PathStep step(*this, "enabled");
        if (c["enabled"].is_boolean())
            made->enabled = c["enabled"].get<bool>();
        else
            WrongType(*this, "a boolean", c["enabled"]);
    }
    if (c.contains("fields")) {
        // The step must be open when Defer is called, because Defer saves the current path for
        // errors found in Finish.
        PathStep step(*this, "fields");
        Defer(*made, c["fields"]);
    }
}

void ContentBuild::ApplyOverrides(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        WrongType(*this, "a list of overrides", list);
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        PathStep item(*this, i);
        ApplyOverride(list[i], go);
    }
}

// No path, or an empty one, means the root of the copy. Otherwise the path starts below the root:
// "Body/Head" and not "Figure/Body/Head".
GameObject* ContentBuild::OverrideTarget(const Json& o, GameObject& copy) {
    if (!o.contains("path")) return &copy;
    PathStep step(*this, "path");
    const Json& p = o["path"];
    if (!p.is_string()) {
        WrongType(*this, "a path below the copy", p);
        return nullptr;
    }
    if (p.get<std::string>().empty()) return &copy;
    Transform* t = copy.transform().Find(p.get<std::string>());
    if (!t) Error("no object \"" + p.get<std::string>() + "\" in the copy of the template");
    return t ? &t->gameObject() : nullptr;
}

void ContentBuild::ApplyOverride(const Json& o, GameObject& copy) {
    if (!o.is_object()) {
        WrongType(*this, "an override object", o);
        return;
    }
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!IsOneOf(it.key(), {"path", "active", "type", "fields"}))
            ErrorAt(it.key(), "unknown key of an override (path, active, type, fields)");
    GameObject* target = OverrideTarget(o, copy);
    if (!target) return;
    // Independent of `type`: the activation is applied even if the component named further down
    // turns out to be wrong.
    if (o.contains("active")) {
        PathStep step(*this, "active");
        if (o["active"].is_boolean())
            target->SetActive(o["active"].get<bool>());
        else
            WrongType(*this, "a boolean", o["active"]);
    }
    if (o.contains("fields") && !o.contains("type"))
        Error("an override of fields needs the component \"type\"");
    // A type without fields changes nothing, but the checks below still report a component that is
    // not there.
    if (!o.contains("type")) return;
    Component* c = nullptr;
    {
        PathStep step(*this, "type");
        const Json& t = o["type"];
        const TypeInfo* type = t.is_string() ? TypeRegistry::Find(t.get<std::string>()) : nullptr;
        // The lookup comes before the checks, so each guard passes null on and the chain below
        // reports the first cause: wrong JSON type, unknown type, then missing component.
        c = type ? target->GetComponent(*type) : nullptr;
        if (!t.is_string())
            WrongType(*this, "a component type name", t);
        else if (!type)
            Error("unknown component type \"" + t.get<std::string>() + "\"");
        else if (!c)
            Error("object \"" + target->name + "\" has no " + type->name);
    }
    if (c && o.contains("fields")) {
        PathStep step(*this, "fields");
        // Queued ahead of the fields of components the entry adds itself, as Build applies
        // overrides first.
        Defer(*c, o["fields"]);
    }
}

void ContentBuild::Generate(const Json& e, GameObject& go) {
    const ContentGenerators::Generator* fn = nullptr;
    {
        PathStep step(*this, "generate");
        const Json& g = e["generate"];
        fn = g.is_string() ? ContentGenerators::Find(g.get<std::string>()) : nullptr;
        if (!g.is_string())
            WrongType(*this, "a generator name", g);
        else if (!fn)
            Error("unknown generator \"" + g.get<std::string>() + "\"");
    }
    if (!fn) return;
    // Static, so a generator that defers fields from its parameters never holds a pointer to a
    // temporary.
    static const Json kNoParams = Json::object();
    // Stays open during the call, so faults found by the generator, also in objects it makes
    // through Object, are reported below "params".
    PathStep step(*this, "params");
    (*fn)(*this, go, e.contains("params") ? e["params"] : kNoParams);
}

void ContentBuild::Defer(Component& c, const Json& fields) {
    if (!fields.is_object()) {
        WrongType(*this, "an object of fields", fields);
        return;
    }
    // Stores a pointer and not a copy of the fields, which is why the document must outlive
    // Finish. The path is copied because the steps that formed it are closed by then.
    pending_.push_back({Ref<Component>(&c), &fields, PathSteps()});
}

// Fields load in the order they were queued. When two entries set the same field of a component,
// as two overrides can, the later one is loaded last.
bool ContentBuild::Finish() {
    // Each load runs under its saved path; the caller's path is put back afterwards so its open
    // steps still match.
    const std::vector<std::string> outer = PathSteps();
    for (size_t i = 0; i < pending_.size(); ++i) {
        PendingFields& p = pending_[i];
        Component* c = p.target.get();
        // The component may have been destroyed since it was queued.
        if (!c) continue;
        SetPathSteps(p.path);
        c->type().load(*c, *p.fields, *this);
    }
    SetPathSteps(outer);
    // The queue goes first, as its entries may point into owned_.
    pending_.clear();
    owned_.clear();
    // Checked after the loads, so a fault in either pass, or in a needed template, takes
    // everything down.
    if (ok()) return true;
    // Destroying the roots takes their children along. An empty reference is a root that is
    // already gone.
    for (auto& root : roots_)
        if (root) Engine::Get().DestroyImmediate(root.get());
    roots_.clear();
    return false;
}

// "Menu/Panel/Button" splits at index 4 into root "Menu" and "Panel/Button" below it. If several
// roots are called "Menu", the search goes on until one has that child. A bare name matches roots
// first and only then objects deeper down, so a root wins over a child of the same name.
GameObject* ContentBuild::ResolveObject(const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        GameObject* root = r.get();
        if (!root || root->name != first) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    // A path with a slash must start at a root; the search by name anywhere is for bare names.
    if (slash != std::string::npos) return nullptr;
    for (auto& r : roots_)
        if (GameObject* found = r ? FindByName(*r, path) : nullptr) return found;
    return nullptr;
}

// Called for references in fields. Errors of a broken template go to nested_, which makes ok()
// false and so fails this build as well.
GameObject* ContentBuild::ResolveTemplate(const std::string& name) {
    Templates::Lookup l = Templates::Load(name);
    if (l.status == Templates::Status::Broken)
        nested_.insert(nested_.end(), l.errors.begin(), l.errors.end());
    return l.root;
}

std::shared_ptr<Asset> ContentBuild::ResolveAsset(const char* kind, const std::string& name) {
    return AssetFiles::Resolve(kind, name);
}

}  // namespace ph
