#pragma once

namespace ph {

// The scenario commands about the level flow's outside world: `sdk hold|release` keeps the
// publisher SDK's ready notice back or lets it come, and `expect-analytics` reads the reports in
// the data directory's analytics.jsonl, and `active` shows or hides an object the way a scene's
// binding would (for the panels no game operation opens).
void RegisterFlowCommands();

}  // namespace ph
