/*
 * Keeps named asset definitions from parsed files and turns them into stored assets on request.
 * Add only records a definition in a map and an order list; LoadAll later walks that list and
 * passes to Make what is not done yet. A loader that names another asset comes back through its
 * context into Resolve, which makes that one first, so the order of files does not matter. The
 * definitions, their order and the current error list are one static state shared by these
 * methods.
 */
#include "platform/content/AssetFiles.h"

#include <map>

#include "platform/content/Templates.h"
#include "platform/core/Assets.h"

namespace ph {
namespace {
// `loading` is set while the loader runs, which lets Resolve stop a cycle. `done` is set after a
// failure too, so a broken definition is not tried again and its errors are not repeated.
struct Definition {
    Json json;
    std::string file;
    bool loading = false;
    bool done = false;
};
// A std::map keeps its elements in place when others are inserted, so the Definition reference
// held by Make stays valid during nested calls.
struct State {
    std::map<std::pair<std::string, std::string>, Definition> defs;  // by kind and name
    std::vector<std::pair<std::string, std::string>> order;          // as they appeared
    std::vector<std::string>* errors = nullptr;  // where a load in progress reports
};
State& S() {
    static State s;
    return s;
}

// What an asset definition may reach: other assets and templates; scene objects are not there yet.
class AssetLoadContext : public LoadContext {
  public:
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    GameObject* ResolveTemplate(const std::string& name) override { return Templates::Find(name); }
    std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) override {
        return AssetFiles::Resolve(kind, name);
    }
};

std::string KnownKinds() {
    std::string out;
    for (const auto& k : Assets::Kinds())
        out += (out.empty() ? "" : ", ") + k;
    return out.empty() ? "none registered" : out;
}

void Make(const std::pair<std::string, std::string>& key, Definition& def) {
    def.loading = true;
    AssetLoadContext ctx;
    ctx.file = def.file;
    PathStep kind(ctx, key.first), name(ctx, key.second);
    const Assets::Loader* loader = Assets::LoaderFor(key.first);
    std::shared_ptr<Asset> asset = loader ? (*loader)(key.second, def.json, ctx) : nullptr;
    // A loader that returns null without an error still gets one here, so a definition cannot fail
    // silently.
    if (!asset && !ctx.failed()) ctx.Error("the " + key.first + " loader made nothing");
    // An asset whose loader reported errors is dropped, so later lookups of it give null.
    if (asset && !ctx.failed()) {
        asset->name = key.second;
        Assets::Add(key.first, asset);
    }
    def.loading = false;
    def.done = true;
    if (S().errors)
        for (const auto& e : ctx.errors())
            S().errors->push_back(e);
}
}  // namespace

void AssetFiles::Add(const Json& doc, const std::string& shownName,
                     std::vector<std::string>& errors) {
    if (!doc.is_object()) {
        errors.push_back(shownName + ": an asset file is an object of kinds");
        return;
    }
    for (auto kind = doc.begin(); kind != doc.end(); ++kind) {
        std::string where = shownName + ": " + kind.key() + ": ";
        if (!Assets::LoaderFor(kind.key())) {
            errors.push_back(where + "unknown asset kind \"" + kind.key() +
                             "\" (known: " + KnownKinds() + ")");
            continue;
        }
        if (!kind.value().is_object()) {
            errors.push_back(where + "expected an object of named definitions");
            continue;
        }
        for (auto item = kind.value().begin(); item != kind.value().end(); ++item) {
            auto key = std::make_pair(kind.key(), item.key());
            auto it = S().defs.find(key);
            if (it != S().defs.end()) {
                // `where` ends in ": ", and cutting those two characters lets the name join the
                // path: "a.json: sound: " becomes "a.json: sound.hit: ". The first definition
                // stays.
                errors.push_back(where.substr(0, where.size() - 2) + "." + item.key() + ": " +
                                 kind.key() + " \"" + item.key() + "\" is already defined in " +
                                 it->second.file);
                continue;
            }
            S().defs[key] = {item.value(), shownName};
            S().order.push_back(key);
        }
    }
}

void AssetFiles::LoadAll(std::vector<std::string>& errors) {
    std::vector<std::string>* outer = S().errors;
    S().errors = &errors;
    // Nothing may be added to `order` while this loop runs. Definitions already made as a
    // dependency of an earlier one are skipped.
    for (const auto& key : S().order) {
        Definition& def = S().defs[key];
        if (!def.done) Make(key, def);
    }
    S().errors = outer;
}

std::shared_ptr<Asset> AssetFiles::Resolve(const std::string& kind, const std::string& name) {
    if (auto a = Assets::Find(kind, name)) return a;
    auto it = S().defs.find({kind, name});
    // With A naming B and B naming A, the inner request for A finds it loading and gets null
    // instead of recursing forever.
    if (it == S().defs.end() || it->second.done || it->second.loading) return nullptr;
    Make(it->first, it->second);
    return Assets::Find(kind, name);
}

void AssetFiles::Clear() {
    S().defs.clear();
    S().order.clear();
}

}  // namespace ph
