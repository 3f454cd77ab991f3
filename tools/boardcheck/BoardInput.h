#pragma once
// What boardcheck reads: the sessions of a level scene (loaded through the engine and taken over
// by the board controller as in play), or a file of boards written in the notation.
#include <stdexcept>
#include <string>
#include <vector>

#include "game/solver/RuleBoard.h"

namespace ph {

// Helpers of the readers: a line without its surrounding blanks, a whole file (BadInput when it
// cannot be read), and the content's errors as indented lines.
std::string Trimmed(const std::string& s);
std::string ReadText(const std::string& path);
std::string ContentErrors();

// One session to decide, named Level05/Session2 or after the board file's session line.
struct NamedBoard {
    std::string name;
    RuleBoard board;
    int level = 0;      // the level scene's build number (0: not a level of the build)
    bool hard = false;  // the level flags the session hard
    int crates = 0;     // crates standing in the session
};

// Input that cannot be read: the message says where (file, session, cell).
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file of boards in the words of scenario scripts:
//   family Button | spacing 1.2 | session [name] ... rows ... end | # comments
std::vector<NamedBoard> ReadBoardFile(const std::string& path);

// The sessions of the level scene of this build number, or of a scene file (content must be open).
// A scene without a LevelManager has none.
std::vector<NamedBoard> LevelOfBuild(int buildIndex);
std::vector<NamedBoard> LevelFile(const std::string& path);

}  // namespace ph
