/*
 * Keeps a process-wide table from generator name to function, where registering a name again
 * replaces its generator.
 */
#include "platform/content/ContentGenerators.h"

#include <map>

namespace ph {
namespace {
std::map<std::string, ContentGenerators::Generator>& Table() {
    static std::map<std::string, ContentGenerators::Generator> table;
    return table;
}
}  // namespace

void ContentGenerators::Register(const std::string& name, Generator generator) {
    Table()[name] = std::move(generator);
}

// The pointer stays valid while other names are registered, since a map never moves its entries.
const ContentGenerators::Generator* ContentGenerators::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ContentGenerators::Names() {
    std::vector<std::string> out;
    for (const auto& [name, fn] : Table())
        out.push_back(name);
    return out;
}

}  // namespace ph
