/*
 * Works out which component types each listed scene holds, from the JSON alone and without
 * building objects. SummarizeScenes goes through the three scene lists in number order, reads each
 * file and hands its objects to one TypeCollector shared by the whole run. The collector recurses
 * through components, children and template copies, and keeps each template's set by name for
 * later scenes. Each summary ends up with a sorted list, which Holds searches.
 */
#include "platform/content/SceneSummary.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/content/BuildFile.h"
#include "platform/content/JsonFile.h"
#include "platform/content/Templates.h"

namespace ph {

bool SceneSummary::Holds(std::string_view type) const {
    // Binary search needs ascending order, which SummarizeScenes provides by filling the list from
    // a std::set.
    return std::binary_search(componentTypes.begin(), componentTypes.end(), type);
}

namespace {

// The component types of object entries and of the templates they copy, each template read once.
class TypeCollector {
  public:
    // The depth counts template copies, not children: scene entries start at 0, a template they
    // copy is read at 1, and child lists pass the number on unchanged.
    void Entries(const Json& list, std::set<std::string>& out, size_t depth) {
        if (!list.is_array() || depth > kMaxTemplateNesting) return;
        for (const Json& e : list)
            Entry(e, out, depth);
    }

  private:
    void Entry(const Json& e, std::set<std::string>& out, size_t depth) {
        if (!e.is_object()) return;
        if (auto it = e.find("components"); it != e.end() && it->is_array())
            for (const Json& c : *it)
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.insert(c["type"].get<std::string>());
        if (auto it = e.find("template"); it != e.end() && it->is_string()) {
            const std::set<std::string>& inner = Template(it->get<std::string>(), depth + 1);
            out.insert(inner.begin(), inner.end());
        }
        if (auto it = e.find("children"); it != e.end()) Entries(*it, out, depth);
    }

    const std::set<std::string>& Template(const std::string& name, size_t depth) {
        auto found = templates_.find(name);
        if (found != templates_.end()) return found->second;
        // Reading nested templates can add entries to the map while this reference is in use;
        // std::map keeps references to its elements valid through insertions.
        std::set<std::string>& types = templates_[name];  // empty while read: a cycle ends here
        std::vector<std::string> ignored;  // a broken template reports itself when it is built
        if (depth <= kMaxTemplateNesting)
            if (std::optional<Json> doc = Templates::Source(name, ignored))
                Entry(*doc, types, depth);
        return types;
    }

    std::map<std::string, std::set<std::string>> templates_;
};

}  // namespace

std::vector<SceneSummary> SummarizeScenes(const BuildFile& build, const std::string& dir,
                                          bool testersBuild) {
    std::vector<SceneSummary> out;
    TypeCollector collector;
    auto add = [&](const std::vector<std::string>& names, SceneList list) {
        for (const std::string& name : names) {
            SceneSummary s;
            s.name = name;
            // The count before the push is the number, running on across lists: after 3 ring and 2
            // hub scenes, the first testers' scene gets 5.
            s.buildIndex = static_cast<int>(out.size());
            s.list = list;
            // A testers' scene left out of the build still gets its summary and number.
            s.inBuild = list != SceneList::Testers || testersBuild;
            std::vector<std::string> ignored;  // a broken scene reports itself when it loads
            const std::string shown = "scenes/" + name + ".json";
            std::optional<Json> doc = ReadJsonFile(dir + "/" + shown, shown, ignored);
            std::set<std::string> types;
            if (doc && doc->is_object() && doc->contains("objects"))
                collector.Entries((*doc)["objects"], types, 0);
            s.componentTypes.assign(types.begin(), types.end());
            out.push_back(std::move(s));
        }
    };
    add(build.scenes, SceneList::Ring);
    add(build.hubScenes, SceneList::Hub);
    add(build.testerScenes, SceneList::Testers);
    return out;
}

}  // namespace ph
