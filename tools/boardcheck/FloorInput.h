#pragma once
// What boardcheck reads of the passenger mode: the floor of a passenger level scene (loaded
// through the engine, its tiles as their trigger contacts leave them), or a file of floors
// written in the floor notation.
#include <string>
#include <vector>

#include "tools/boardcheck/PassengerCheck.h"

namespace ph {

// A file of floors in the words of scenario scripts:
//   floor [name] ... rows and path lines ... end | # comments
std::vector<NamedFloor> ReadFloorFile(const std::string& path);
// Whether a file is a file of floors: its first word is `floor`.
bool IsFloorFile(const std::string& path);

// The floor of the scene of this build number, or of a scene file (content must be open); none
// when the scene has no passenger floor.
std::vector<NamedFloor> FloorOfBuild(int buildIndex);
std::vector<NamedFloor> FloorSceneFile(const std::string& path);
// Whether a scene file holds a passenger floor.
bool IsFloorScene(const std::string& path);

}  // namespace ph
