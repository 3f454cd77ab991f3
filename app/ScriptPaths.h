#pragma once
#include <optional>
#include <string>

namespace ph {

// Where a file a script writes (a screenshot) goes. With `allowAnywhere` (`--allow-paths`) it is
// `asked` as given. Otherwise it must be a .png file inside `dataDir`: a relative path counts from
// there, and the path, with its links resolved, must stay inside it (so a script can neither
// write elsewhere nor overwrite the preferences). Nothing, with the reason in `why`, when not.
std::optional<std::string> ScriptOutputPath(const std::string& asked, const std::string& dataDir,
                                            bool allowAnywhere, std::string& why);

}  // namespace ph
