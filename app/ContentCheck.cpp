#include "app/ContentCheck.h"

#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"

namespace ph {
namespace {

// Warnings and errors logged since `from`: what game code reported while a scene started.
std::vector<std::string> ProblemsSince(size_t from) {
    std::vector<std::string> out;
    const auto& lines = Log::Lines();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].level != Log::Level::Info) out.push_back(lines[i].text);
    return out;
}

// A store of its own in a scratch folder while the check runs: levels save as they start, and
// saving is not what the check looks at (nor may it touch the player's saves).
class ScratchStore {
  public:
    ScratchStore() {
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() / ("pairhop-check-" + std::to_string(::getpid()));
        std::error_code ec;
        fs::remove_all(folder_, ec);
        Prefs::Open(folder_.string());
    }
    ~ScratchStore() {
        Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace

bool CheckContent(const std::string& dir, std::ostream& out, std::ostream& err) {
    // As a testers' build, so the testers' scenes and tools are checked too.
    if (!Content::Open(dir, BuildKind::Testers)) {
        for (const auto& e : Content::errors())
            err << e << "\n";
        err << "pairhop: the content in " << dir << " has errors\n";
        return false;
    }
    ScratchStore store;
    Engine& engine = Engine::Get();
    const std::vector<SceneSummary> scenes = Content::Scenes();
    int faults = 0;
    bool bootLoaded = false;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string shown = "scenes/" + scenes[i].name + ".json";
        size_t from = Log::Lines().size();
        // Every scene after the boot scene starts with the boot scene's persistent objects.
        if (i > 0 && !bootLoaded) bootLoaded = engine.LoadSceneNow(0);
        std::vector<std::string> problems;
        if (engine.LoadSceneNow(static_cast<int>(i))) {
            if (i == 0) bootLoaded = true;
            engine.Frame(1.0 / 60);
            problems = ProblemsSince(from);
        } else {
            problems = Content::errors();
            if (problems.empty()) problems.push_back(shown + ": did not load");
        }
        for (const auto& p : problems)
            err << p << "\n";
        out << shown << ": " << (problems.empty() ? "ok" : "has errors") << "\n";
        faults += problems.empty() ? 0 : 1;
    }
    const auto templates = Templates::Names();
    for (const auto& name : templates) {
        Templates::Lookup l = Templates::Load(name);
        if (l.status == Templates::Status::Found) continue;
        ++faults;
        for (const auto& e : l.errors)
            err << e << "\n";
        if (l.errors.empty()) err << "templates/" << name << ".json: does not load\n";
        out << "templates/" << name << ".json: has errors\n";
    }
    out << scenes.size() << " scenes and " << templates.size() << " templates checked: "
        << (faults ? std::to_string(faults) + " with errors" : std::string("no errors")) << "\n";
    engine.Reset();
    Content::Close();
    return faults == 0;
}

}  // namespace ph
