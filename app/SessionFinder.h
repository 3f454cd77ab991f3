#pragma once

namespace ph {

// Objects by the names scripts and the page's probe give them: the current session's objects come
// first, and a path that starts with the session's name ("Session2/r0c1") is looked up inside its
// live copy. Adds that finder to the scenario targets' finders; only the first call does anything.
void AddSessionFinder();

}  // namespace ph
