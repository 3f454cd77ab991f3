#include "platform/content/ContentBuild.h"

#include <algorithm>
#include <initializer_list>

#include "platform/content/AssetFiles.h"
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

// A copy of `src` into `dst`, which is already made; fields are copied once the whole tree exists
// so references inside the copied tree are remapped to the copy.
void CopyTree(const GameObject& src, GameObject& dst, CopyContext& ctx,
              std::vector<std::pair<const Component*, Component*>>& pairs) {
    dst.layer = src.layer;
    dst.tag = src.tag;
    dst.SetActive(src.activeSelf());
    ctx.Add(src.handle(), dst.handle());
    ctx.Add(src.transform().handle(), dst.transform().handle());
    pairs.emplace_back(&src.transform(), &dst.transform());
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component* sc = src.components()[i].get();
        if (!sc->type().create) continue;
        Component* dc = dst.AddComponent(sc->type());
        dc->enabled = sc->isEnabled();
        ctx.Add(sc->handle(), dc->handle());
        pairs.emplace_back(sc, dc);
    }
    for (Transform* child : src.transform().children()) {
        GameObject* copy = GameObject::Create(child->gameObject().name, &dst.transform());
        CopyTree(child->gameObject(), *copy, ctx, pairs);
    }
}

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

void ContentBuild::Enter(const std::string& key) {
    segments_.push_back(key);
    Push(key);
}

void ContentBuild::EnterIndex(size_t index) {
    std::string segment = "[";  // built in steps: GCC 12 misreads "[" + s + "]" at -O3
    segment += std::to_string(index);
    segment += ']';
    segments_.push_back(std::move(segment));
    Push(segments_.back());
}

void ContentBuild::Leave() {
    segments_.pop_back();
    Pop();
}

std::vector<std::string> ContentBuild::AllErrors() const {
    std::vector<std::string> out = nested_;
    out.insert(out.end(), errors().begin(), errors().end());
    return out;
}

GameObject* ContentBuild::Object(const Json& entry, Transform* parent) {
    owned_.push_back(entry);
    GameObject* go = Build(owned_.back(), parent, nullptr);
    if (go && !parent) roots_.emplace_back(go);
    return go;
}

void ContentBuild::Scene(const Json& doc) {
    if (!doc.is_object()) {
        WrongType(*this, "an object with \"objects\"", doc);
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "objects") continue;
        Enter(it.key());
        Error("unknown key of a scene (objects)");
        Leave();
    }
    if (!doc.contains("objects")) return;
    const Json& objects = doc["objects"];
    Enter("objects");
    if (!objects.is_array()) WrongType(*this, "a list of object entries", objects);
    for (size_t i = 0; objects.is_array() && i < objects.size(); ++i) {
        EnterIndex(i);
        if (GameObject* go = Build(objects[i], nullptr, nullptr)) roots_.emplace_back(go);
        Leave();
    }
    Leave();
}

GameObject* ContentBuild::TemplateRoot(const Json& entry, const std::string& name) {
    GameObject* go = Build(entry, nullptr, &name);
    if (go) roots_.emplace_back(go);
    return go;
}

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

GameObject* ContentBuild::Build(const Json& e, Transform* parent, const std::string* templateName) {
    if (!e.is_object()) {
        WrongType(*this, "an object entry", e);
        return nullptr;
    }
    bool isCopy = e.contains("template");
    for (auto it = e.begin(); it != e.end(); ++it) {
        const std::string& k = it.key();
        bool known = IsOneOf(k, {"name", "active", "layer", "tag", "transform", "components",
                                 "children", "generate", "params"}) ||
                     (isCopy && IsOneOf(k, {"template", "overrides"}));
        if (!known) {
            Enter(k);
            Error(k == "overrides" ? "overrides need a \"template\""
                                   : "unknown key of an object entry");
            Leave();
        }
    }
    if (e.contains("name") && !e["name"].is_string()) {
        Enter("name");
        WrongType(*this, "a string", e["name"]);
        Leave();
    }

    GameObject* go = nullptr;
    if (isCopy) {
        go = MakeTemplateCopy(e, parent, templateName);
        if (!go) return nullptr;
    } else {
        std::string name = e.value("name", Json()).is_string() ? e["name"].get<std::string>()
                           : templateName                      ? *templateName
                                                               : std::string("GameObject");
        go = templateName ? GameObject::CreateTemplate(name) : GameObject::Create(name, parent);
    }
    ApplyCommon(e, *go);
    if (isCopy && e.contains("overrides")) {
        Enter("overrides");
        ApplyOverrides(e["overrides"], *go);
        Leave();
    }
    if (e.contains("components")) {
        Enter("components");
        AddComponents(e["components"], *go);
        Leave();
    }
    if (e.contains("children")) {
        Enter("children");
        const Json& kids = e["children"];
        if (!kids.is_array()) {
            WrongType(*this, "a list of object entries", kids);
        } else {
            for (size_t i = 0; i < kids.size(); ++i) {
                EnterIndex(i);
                Build(kids[i], &go->transform(), nullptr);
                Leave();
            }
        }
        Leave();
    }
    if (e.contains("generate"))
        Generate(e, *go);
    else if (e.contains("params")) {
        Enter("params");
        Error("params need a \"generate\"");
        Leave();
    }
    // Last, so the activation flags of the whole subtree are settled once.
    if (e.contains("active")) {
        Enter("active");
        if (e["active"].is_boolean())
            go->SetActive(e["active"].get<bool>());
        else
            WrongType(*this, "a boolean", e["active"]);
        Leave();
    }
    return go;
}

GameObject* ContentBuild::MakeTemplateCopy(const Json& e, Transform* parent,
                                           const std::string* templateName) {
    Enter("template");
    const Json& t = e["template"];
    GameObject* source = nullptr;
    if (!t.is_string())
        WrongType(*this, "a template name", t);
    else
        source = FindTemplate(t.get<std::string>());
    Leave();
    if (!source) return nullptr;

    if (!templateName) {
        GameObject* go = Engine::Get().Instantiate(*source, parent);
        if (e.contains("name") && e["name"].is_string()) go->name = e["name"].get<std::string>();
        return go;
    }
    // A template made from another template: the copy itself is the new template's root.
    std::string name =
        e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : *templateName;
    GameObject* root = GameObject::CreateTemplate(name);
    CopyContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    CopyTree(*source, *root, ctx, pairs);
    for (auto& [src, dst] : pairs)
        src->type().copy(*src, *dst, ctx);
    return root;
}

void ContentBuild::ApplyCommon(const Json& e, GameObject& go) {
    if (e.contains("tag")) {
        Enter("tag");
        if (e["tag"].is_string())
            go.tag = e["tag"].get<std::string>();
        else
            WrongType(*this, "a string", e["tag"]);
        Leave();
    }
    if (e.contains("layer")) {
        Enter("layer");
        const Json& l = e["layer"];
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
        Leave();
    }
    if (e.contains("transform")) {
        Enter("transform");
        ApplyTransform(e["transform"], go.transform());
        Leave();
    }
}

void ContentBuild::ApplyTransform(const Json& t, Transform& transform) {
    if (!t.is_object()) {
        WrongType(*this, "an object with position, rotation and scale", t);
        return;
    }
    for (auto it = t.begin(); it != t.end(); ++it) {
        Enter(it.key());
        if (it.key() == "position")
            FieldOps<Vector3>::Load(it.value(), transform.localPosition, *this);
        else if (it.key() == "rotation")
            FieldOps<Quaternion>::Load(it.value(), transform.localRotation, *this);
        else if (it.key() == "scale")
            FieldOps<Vector3>::Load(it.value(), transform.localScale, *this);
        else
            Error("unknown key of a transform (position, rotation, scale)");
        Leave();
    }
}

void ContentBuild::AddComponents(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        WrongType(*this, "a list of components", list);
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        EnterIndex(i);
        const Json& c = list[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error("a component needs a \"type\"");
            Leave();
            continue;
        }
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (IsOneOf(it.key(), {"type", "enabled", "fields"})) continue;
            Enter(it.key());
            Error("unknown key of a component (type, enabled, fields)");
            Leave();
        }
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        Enter("type");
        if (!type)
            Error("unknown component type \"" + typeName + "\"");
        else if (typeName == "Transform")
            Error("the transform is set with the object's \"transform\"");
        else if (!type->create)
            Error(typeName + " is abstract");
        Leave();
        if (!type || !type->create || typeName == "Transform") {
            Leave();
            continue;
        }
        Component* made = go.AddComponent(*type);
        if (c.contains("enabled")) {
            Enter("enabled");
            if (c["enabled"].is_boolean())
                made->enabled = c["enabled"].get<bool>();
            else
                WrongType(*this, "a boolean", c["enabled"]);
            Leave();
        }
        if (c.contains("fields")) {
            Enter("fields");
            Defer(*made, c["fields"]);
            Leave();
        }
        Leave();
    }
}

void ContentBuild::ApplyOverrides(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        WrongType(*this, "a list of overrides", list);
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        EnterIndex(i);
        const Json& o = list[i];
        if (!o.is_object()) {
            WrongType(*this, "an override object", o);
            Leave();
            continue;
        }
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (IsOneOf(it.key(), {"path", "active", "type", "fields"})) continue;
            Enter(it.key());
            Error("unknown key of an override (path, active, type, fields)");
            Leave();
        }
        GameObject* target = &go;
        if (o.contains("path")) {
            Enter("path");
            const Json& p = o["path"];
            if (!p.is_string()) {
                WrongType(*this, "a path below the copy", p);
                target = nullptr;
            } else if (!p.get<std::string>().empty()) {
                Transform* t = go.transform().Find(p.get<std::string>());
                if (!t)
                    Error("no object \"" + p.get<std::string>() + "\" in the copy of the template");
                target = t ? &t->gameObject() : nullptr;
            }
            Leave();
        }
        if (!target) {
            Leave();
            continue;
        }
        if (o.contains("active")) {
            Enter("active");
            if (o["active"].is_boolean())
                target->SetActive(o["active"].get<bool>());
            else
                WrongType(*this, "a boolean", o["active"]);
            Leave();
        }
        if (o.contains("fields") && !o.contains("type"))
            Error("an override of fields needs the component \"type\"");
        if (o.contains("type")) {
            Enter("type");
            const Json& t = o["type"];
            const TypeInfo* type =
                t.is_string() ? TypeRegistry::Find(t.get<std::string>()) : nullptr;
            Component* c = type ? target->GetComponent(*type) : nullptr;
            if (!t.is_string())
                WrongType(*this, "a component type name", t);
            else if (!type)
                Error("unknown component type \"" + t.get<std::string>() + "\"");
            else if (!c)
                Error("object \"" + target->name + "\" has no " + type->name);
            Leave();
            if (c && o.contains("fields")) {
                Enter("fields");
                Defer(*c, o["fields"]);
                Leave();
            }
        }
        Leave();
    }
}

void ContentBuild::Generate(const Json& e, GameObject& go) {
    Enter("generate");
    const Json& g = e["generate"];
    const ContentGenerators::Generator* fn =
        g.is_string() ? ContentGenerators::Find(g.get<std::string>()) : nullptr;
    if (!g.is_string())
        WrongType(*this, "a generator name", g);
    else if (!fn)
        Error("unknown generator \"" + g.get<std::string>() + "\"");
    Leave();
    if (!fn) return;
    static const Json kNoParams = Json::object();
    Enter("params");
    (*fn)(*this, go, e.contains("params") ? e["params"] : kNoParams);
    Leave();
}

void ContentBuild::Defer(Component& c, const Json& fields) {
    if (!fields.is_object()) {
        WrongType(*this, "an object of fields", fields);
        return;
    }
    pending_.push_back({Ref<Component>(&c), &fields, segments_});
}

bool ContentBuild::Finish() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        PendingFields& p = pending_[i];
        Component* c = p.target.get();
        if (!c) continue;
        for (const auto& s : p.path)
            Push(s);
        c->type().load(*c, *p.fields, *this);
        for (size_t k = 0; k < p.path.size(); ++k)
            Pop();
    }
    pending_.clear();
    owned_.clear();
    if (ok()) return true;
    for (auto& root : roots_)
        if (root) Engine::Get().DestroyImmediate(root.get());
    roots_.clear();
    return false;
}

GameObject* ContentBuild::ResolveObject(const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        GameObject* root = r.get();
        if (!root || root->name != first) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    if (slash != std::string::npos) return nullptr;
    for (auto& r : roots_)
        if (GameObject* found = r ? FindByName(*r, path) : nullptr) return found;
    return nullptr;
}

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
