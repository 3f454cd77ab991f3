#pragma once

namespace ph {

// Registers the content generator "board": it expands a session written in the board notation
// into cell objects (and stones) under the session's object.
//
//   {"name": "Session1", "active": false, "generate": "board",
//    "params": {"rows": ["R . R", "*B Bb2 _"], "spacing": 1, "cell": "Cell", "stone": "Stone"}}
//
// Cell (row r, column c) of R rows and C columns stands at x = (c - (C-1)/2) * spacing,
// z = ((R-1)/2 - r) * spacing and is named r<r>c<c>. "cell", "stone" and "box" name the templates
// used (defaults "Cell", "Stone" and "Box"); "spacing" must match the level's
// GridManager.GridWidth. The params are a BoardParams (game/board/BoardParams.h).
void RegisterBoardGenerator();

}  // namespace ph
