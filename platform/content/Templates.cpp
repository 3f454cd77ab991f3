/*
 * Turns template names into built hierarchies and keeps them in one shared state for the whole
 * program. Load returns a kept root, or takes the JSON from Source, builds it inside an engine
 * batch and stores the root. Source and Exists look at definitions in memory before files under
 * the content directory. Find wraps Load and logs what went wrong.
 */
#include "platform/content/Templates.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/content/Content.h"
#include "platform/content/ContentBuild.h"
#include "platform/content/JsonFile.h"
#include "platform/core/Engine.h"

namespace ph {
namespace {
struct State {
    std::map<std::string, Ref<GameObject>> loaded;
    std::map<std::string, Json> defined;
    std::set<std::string> loading;  // to catch a template that contains itself
};
State& S() {
    static State s;
    return s;
}

std::string FileOf(const std::string& name) {
    return "templates/" + name + ".json";
}
}  // namespace

Templates::Lookup Templates::Load(const std::string& name) {
    State& s = S();
    Lookup out;
    auto it = s.loaded.find(name);
    // The entry can outlive its object: a Ref that has gone null falls through and the template is
    // built again.
    if (it != s.loaded.end() && it->second) {
        out.root = it->second.get();
        out.status = Status::Found;
        return out;
    }
    if (s.loading.count(name)) {
        out.status = Status::Cycle;
        return out;
    }
    if (!Exists(name)) return out;
    // The set holds the loads still in progress, so with 32 of them open a further nested one is
    // refused.
    if (s.loading.size() >= kMaxTemplateNesting) {
        out.status = Status::Broken;
        out.errors.push_back(FileOf(name) + ": templates are copies of copies more than " +
                             std::to_string(kMaxTemplateNesting) + " deep");
        return out;
    }

    std::string shown = FileOf(name);
    std::optional<Json> doc = Source(name, out.errors);
    out.status = Status::Broken;
    if (!doc) return out;

    // The name stays in the set just while the root is built, so a nested Load of it reports Cycle
    // instead of recursing.
    s.loading.insert(name);
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    ContentBuild build(shown);
    GameObject* root = build.TemplateRoot(*doc, name);
    bool ok = build.Finish();
    engine.EndBatch();
    s.loading.erase(name);

    // Nothing is stored on failure, so the next Load tries again.
    if (!ok || !root) {
        out.errors = build.AllErrors();
        return out;
    }
    s.loaded[name] = Ref<GameObject>(root);
    out.root = root;
    out.status = Status::Found;
    return out;
}

std::optional<Json> Templates::Source(const std::string& name, std::vector<std::string>& errors) {
    auto def = S().defined.find(name);
    // Returns a copy, so changing the result leaves the stored definition as it was.
    if (def != S().defined.end()) return def->second;
    if (!Exists(name)) return std::nullopt;
    return ReadJsonFile(Content::dir() + "/" + FileOf(name), FileOf(name), errors);
}

GameObject* Templates::Find(const std::string& name) {
    Lookup l = Load(name);
    if (l.status == Status::Missing) Log::Error("No template named \"" + name + "\"");
    for (const auto& e : l.errors)
        Log::Error(e);
    return l.root;
}

void Templates::Define(const std::string& name, Json source) {
    S().defined[name] = std::move(source);
    // Load looks at built roots first, so without this it would go on returning the one made from
    // the previous source.
    S().loaded.erase(name);
}

bool Templates::Exists(const std::string& name) {
    if (S().defined.count(name)) return true;
    // A name with a separator could point outside the templates folder, so it never reaches the
    // file check; names defined in memory have already passed.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || Content::dir().empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(Content::dir() + "/" + FileOf(name), ec);
}

std::vector<std::string> Templates::Names() {
    std::set<std::string> names;
    for (const auto& [name, source] : S().defined)
        names.insert(name);
    std::error_code ec;
    std::filesystem::path dir = Content::dir() + "/templates";
    if (!Content::dir().empty() && std::filesystem::is_directory(dir, ec)) {
        // The stem is the template's name: Door.json gives Door. A name that is also defined in
        // memory appears once, as the set merges them.
        for (const auto& f : std::filesystem::directory_iterator(dir, ec))
            if (f.path().extension() == ".json") names.insert(f.path().stem().string());
    }
    return {names.begin(), names.end()};
}

void Templates::Clear() {
    for (auto& [name, root] : S().loaded)
        if (root) Engine::Get().DestroyImmediate(root.get());
    S().loaded.clear();
    S().defined.clear();
    S().loading.clear();
}

}  // namespace ph
