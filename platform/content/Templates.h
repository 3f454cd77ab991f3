#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace ph {

// A template whose root is a copy of another template, and so on, goes at most this deep.
inline constexpr size_t kMaxTemplateNesting = 32;

// The templates of the content: hidden hierarchies read from templates/<Name>.json at their first
// use and kept across scene loads. A template that the engine dropped (Engine::Reset) is read
// again when next asked for.
class Templates {
  public:
    enum class Status { Found, Missing, Broken, Cycle };
    struct Lookup {
        GameObject* root = nullptr;
        Status status = Status::Missing;
        std::vector<std::string> errors;  // why a template is broken
    };

    // The template `name`, loading it if needed.
    static Lookup Load(const std::string& name);
    // The same, null when missing or broken (the reasons are logged).
    static GameObject* Find(const std::string& name);

    // The entry of template `name` as written (a source given in memory, else its file), or
    // nothing when there is none or it does not read (reasons in `errors`).
    static std::optional<Json> Source(const std::string& name, std::vector<std::string>& errors);
    // A source given in memory instead of a file (tests and tools); it wins over a file.
    static void Define(const std::string& name, Json source);
    // Whether a source exists for `name`.
    static bool Exists(const std::string& name);
    // Every template with a source, in name order.
    static std::vector<std::string> Names();
    // Destroys the loaded templates and forgets the sources given in memory.
    static void Clear();
};

}  // namespace ph
