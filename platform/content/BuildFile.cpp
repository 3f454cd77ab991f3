/*
 * Reads build.json from a folder and checks the scenes it lists. ReadBuildFile parses the file,
 * loads its fields and then checks the scene lists, going on only while nothing has been reported;
 * a failed load or check yields no build and passes its errors to the caller. The LayerNames
 * functions turn layer names into a JSON object keyed by layer number, and back.
 */
#include "platform/content/BuildFile.h"

#include <charconv>
#include <filesystem>
#include <map>

#include "platform/content/JsonFile.h"

namespace ph {

Json FieldOps<LayerNames>::Dump(const LayerNames& l) {
    Json out = Json::object();
    for (const auto& [layer, name] : l.names)
        out[std::to_string(layer)] = name;
    return out;
}

void FieldOps<LayerNames>::Load(const Json& j, LayerNames& l, LoadContext& ctx) {
    if (!j.is_object()) {
        WrongType(ctx, "an object of layer numbers to names", j);
        return;
    }
    // Cleared only after the type check, so a value of the wrong type leaves the old names in
    // place.
    l.names.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        PathStep step(ctx, it.key());
        const std::string& key = it.key();
        int layer = -1;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
        // The whole key must be a number: "7" passes, while "7a" stops early and "32" is out of
        // range. A bad key is reported and skipped, and the rest still load.
        if (ec != std::errc() || end != key.data() + key.size() || layer < 0 || layer >= 32) {
            ctx.Error("a layer number is 0 to 31");
            continue;
        }
        std::string name;
        FieldOps<std::string>::Load(it.value(), name, ctx);
        if (!name.empty()) l.names.emplace_back(layer, std::move(name));
    }
}

namespace {

// Every scene named once, each with its file; the ring holds at least the boot scene.
void CheckScenes(const BuildFile& build, const std::string& dir, LoadContext& ctx) {
    if (build.scenes.empty()) ctx.ErrorAt("scenes", "the build needs at least the boot scene");
    // Shared by all three lists, so a scene in both scenes and hubScenes is a duplicate. A failed
    // emplace keeps the first entry, which is the place the error names.
    std::map<std::string, std::string> seen;  // name -> where it was listed first
    auto check = [&](const char* list, const std::vector<std::string>& names) {
        PathStep step(ctx, list);
        for (size_t i = 0; i < names.size(); ++i) {
            PathStep item(ctx, i);
            const std::string& name = names[i];
            // Taking an error code keeps the file test from throwing; a path that can't be
            // examined counts as missing.
            std::error_code ec;
            if (name.empty() || name.find('/') != std::string::npos)
                ctx.Error("expected a scene name");
            else if (auto [it, fresh] = seen.emplace(name, ctx.Path()); !fresh)
                ctx.Error("\"" + name + "\" is already listed at " + it->second);
            else if (!std::filesystem::is_regular_file(dir + "/scenes/" + name + ".json", ec))
                ctx.Error("no scene file scenes/" + name + ".json");
        }
    };
    check("scenes", build.scenes);
    check("hubScenes", build.hubScenes);
    check("testerScenes", build.testerScenes);
}

}  // namespace

std::optional<BuildFile> ReadBuildFile(const std::string& dir, std::vector<std::string>& errors) {
    const std::string shown = "build.json";
    std::optional<Json> doc = ReadJsonFile(dir + "/" + shown, shown, errors);
    if (!doc) return std::nullopt;
    PlainLoadContext ctx;
    ctx.file = shown;
    BuildFile build;
    if (!doc->is_object())
        WrongType(ctx, "an object with \"scenes\"", *doc);
    else
        LoadParams(*doc, build, ctx, "key of the build");
    // Skipped after a load error, since the lists may then be incomplete and would add misleading
    // errors.
    if (!ctx.failed()) CheckScenes(build, dir, ctx);
    if (!ctx.failed()) return build;
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return std::nullopt;
}

}  // namespace ph
