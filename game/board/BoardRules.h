#pragma once
// The board's rules as plain functions, written once and used by the cells and the board
// controller as well as by the solver that proves levels and gives hints, so the two can never
// disagree on what a move is.
#include <algorithm>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Math.h"

namespace ph {

// The eight directions in the order a cell declares its links and line lists.
inline constexpr GridDirection kLinkOrder[8] = {
    GridDirection::Forward,      GridDirection::Backward,      GridDirection::Left,
    GridDirection::Right,        GridDirection::ForwardLeft,   GridDirection::ForwardRight,
    GridDirection::BackwardLeft, GridDirection::BackwardRight,
};

// The order in which a cell's lines are searched for another cell: for the groupable lists and
// for the direction of a selection.
inline constexpr GridDirection kLineSearchOrder[8] = {
    GridDirection::Forward,      GridDirection::Backward,      GridDirection::ForwardLeft,
    GridDirection::ForwardRight, GridDirection::Left,          GridDirection::Right,
    GridDirection::BackwardLeft, GridDirection::BackwardRight,
};

// The position of a direction in kLinkOrder (0 to 7), or -1 for None.
inline int LinkIndex(GridDirection d) {
    int v = static_cast<int>(d);
    return v >= 1 && v <= 8 ? v - 1 : -1;
}

// The direction that points the other way.
GridDirection Opposite(GridDirection d);

// Which neighbour link of a cell at `own` a cell at `other` fills, or None when it is not a
// neighbour: straight neighbours at the board's spacing, diagonal ones at rounded distance 1.41
// (so only boards of spacing 1 have diagonals). A later cell for the same link replaces an
// earlier one.
GridDirection NeighbourDirection(const Vector3& own, const Vector3& other, float gridWidth);

// Whether two cells may ever be grouped, judged by their stored colours when the session starts.
inline bool MayGroup(bool rainbowA, CharacterColor a, bool rainbowB, CharacterColor b) {
    return rainbowA || rainbowB || a == b;
}

// A bomb's count for one move: true when it explodes now (it is on the board and reached zero).
inline bool BombCountsDown(int& totalStep, bool isActivated) {
    totalStep -= 1;
    return isActivated && totalStep <= 0;
}

// How many figures of a group have left the board when the move's bombs count: every figure,
// except on button boards, where the scissors set out for the first one only before the count.
inline size_t FiguresGoneBeforeBombsCount(CharacterType family, size_t groupSize) {
    return family == CharacterType::Button ? std::min<size_t>(groupSize, 1) : groupSize;
}

// The selection's line walk: from the start cell (the only entry of `selected`) along `d`
// towards `touching`. Empty cells are passed over; a stone, a cage or a figure of another colour
// ends the walk; a rainbow start takes the colour of its first figure, a rainbow figure in the
// line takes the colour of the cell before it. When `touching` is not reached the selection falls
// back to the start cell; colours passed along stay passed along. With no touching cell (a null
// `touching`) the walk goes as far as it can and keeps what joined.
//
// `B` is a view of the board: `B::Cell` (a cell handle, `B::kNone` for none) and the calls
// next(c, d), stone(c), caged(c), figure(c), rainbow(c), color(c), setColor(c, color); `onJoin`
// is called after each cell joins and its colours are passed along.
template <class B, class OnJoin>
void WalkLine(B& board, std::vector<typename B::Cell>& selected, GridDirection d,
              typename B::Cell touching, OnJoin&& onJoin) {
    using Cell = typename B::Cell;
    const Cell s = selected.front();
    Cell p = s;
    for (Cell n = board.next(p, d); n != B::kNone; n = board.next(p, d)) {
        if (board.stone(n) || board.caged(n)) break;
        if (!board.figure(n)) {  // empty cells do not break a line
            p = n;
            continue;
        }
        if (board.rainbow(s) && selected.size() == 1) {
            if (board.rainbow(n)) break;
        } else if (!board.rainbow(n) && board.color(n) != board.color(s)) {
            break;
        }
        selected.push_back(n);
        if (board.rainbow(n))
            board.setColor(n, board.color(p));
        else if (board.rainbow(p))
            board.setColor(p, board.color(n));
        onJoin(n);
        if (n == touching) break;
        p = n;
    }
    if (touching != B::kNone &&
        std::find(selected.begin(), selected.end(), touching) == selected.end())
        selected.resize(1);
}

template <class B>
void WalkLine(B& board, std::vector<typename B::Cell>& selected, GridDirection d,
              typename B::Cell touching) {
    WalkLine(board, selected, d, touching, [](typename B::Cell) {});
}

}  // namespace ph
