#pragma once
// Named generators that build an object's children from parameters, so game code can expand its
// own notations (a session written as rows of text, for instance) without the loader knowing them.
//
//   {"name": "Session1", "generate": "board", "params": {"rows": ["R . R", "B _ B"]}}
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace ph {

class ContentBuild;

class ContentGenerators {
  public:
    // Builds the children of `parent` from `params`; errors go to `build` (its JSON path is at
    // "params"), and children can be made from object entries with build.Object(entry, parent).
    using Generator =
        std::function<void(ContentBuild& build, GameObject& parent, const Json& params)>;

    static void Register(const std::string& name, Generator generator);
    static const Generator* Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace ph
