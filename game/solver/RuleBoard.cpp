/*
 * Builds the solver's board from either a written layout or the live cells, and looks cells up in
 * it by name and by direction. Both builders number the cells that exist in source order, and
 * links, groupable lists and key pairs refer to cells by that number. The layout builder works out
 * links and lines from positions, while the live one copies what the cells already hold. Both end
 * by passing the keys and cages still unpaired to one shared helper.
 */
#include "game/solver/RuleBoard.h"

#include <algorithm>
#include <unordered_map>

#include "game/board/BoardRules.h"
#include "game/board/BombControl.h"
#include "game/board/CageControl.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/board/KeyControl.h"
#include "game/characters/CharacterControl.h"

namespace ph {

int RuleBoard::Find(const std::string& name) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].name == name) return static_cast<int>(i);
    return -1;
}

// `from` is used unchecked, so the -1 that Find gives for an unknown name must not be passed here.
// An unlisted `to` just gives None.
GridDirection RuleBoard::DirectionOf(int from, int to) const {
    for (const auto& [cell, d] : cells[static_cast<size_t>(from)].groupable)
        if (cell == to) return d;
    return GridDirection::None;
}

namespace {

// Keys claim cages in cell order: the n-th key of the session opens the n-th cage (the first
// cage no earlier key claimed), as KeyControl does when it starts. Keys that find no cage open
// nothing; cages no key claims stay closed.
void PairKeysInCellOrder(RuleBoard& b, const std::vector<int>& keys,
                         const std::vector<int>& cages) {
    // The shorter list sets the number of pairs. With keys on cells 2 and 7 and cages on 4, 5 and
    // 9, key 2 opens 4 and key 7 opens 5, while cell 9 keeps keyOf at -1.
    for (size_t k = 0; k < keys.size() && k < cages.size(); ++k) {
        b.cells[static_cast<size_t>(keys[k])].opensCage = cages[k];
        b.cells[static_cast<size_t>(cages[k])].keyOf = keys[k];
    }
}

}  // namespace

RuleBoard RuleBoardFromLayout(const BoardLayout& layout, float spacing, CharacterType family) {
    RuleBoard b;
    b.family = family;
    b.gridWidth = spacing;
    std::vector<int> keys, cages;
    std::vector<bool> storedRainbow;
    std::vector<CharacterColor> stored;
    for (const BoardCell& cell : layout.cells) {
        // Gaps take no index: when the second of three cells does not exist, the third gets index
        // 1.
        if (!cell.exists) continue;
        RuleCell rc;
        rc.name = "r" + std::to_string(cell.row) + "c" + std::to_string(cell.col);
        rc.position = BoardCellPosition(layout, float(cell.row), float(cell.col), spacing);
        rc.figure = cell.figure;
        rc.rainbow = cell.rainbow;
        rc.randomColor = cell.randomColor;
        rc.color = cell.color;
        rc.stone = cell.stone;
        // A cage counts only under a figure, and so do the bomb and the key below.
        rc.caged = cell.figure && cell.caged;
        if (cell.figure && cell.bomb) rc.bombSteps = cell.bombSteps;
        int index = static_cast<int>(b.cells.size());
        if (cell.figure && cell.key) keys.push_back(index);
        if (rc.caged) cages.push_back(index);
        b.cells.push_back(std::move(rc));
    }
    // Neighbours, lines and groupable lists, as GridControl computes them at session start.
    const size_t n = b.cells.size();
    // Every link must be set before the next loop, which walks from cell to cell through them.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            GridDirection d = NeighbourDirection(b.cells[i].position, b.cells[j].position, spacing);
            if (d != GridDirection::None) b.cells[i].link[size_t(LinkIndex(d))] = int(j);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        RuleCell& self = b.cells[i];
        std::array<std::vector<int>, 8> lines;
        for (GridDirection d : kLinkOrder) {
            auto& line = lines[size_t(LinkIndex(d))];
            // Follows the links one way until a cell has no neighbour there. Stones, cages and
            // empty cells do not cut the line at this stage.
            for (int c = self.link[size_t(LinkIndex(d))]; c >= 0;
                 c = b.cells[size_t(c)].link[size_t(LinkIndex(d))])
                line.push_back(c);
        }
        for (size_t j = 0; j < n; ++j) {
            const RuleCell& other = b.cells[j];
            if (j == i || !MayGroup(self.rainbow, self.color, other.rainbow, other.color)) continue;
            // The first direction in kLineSearchOrder whose line holds the cell wins, and the
            // break keeps a cell from being listed twice.
            for (GridDirection d : kLineSearchOrder) {
                const auto& line = lines[size_t(LinkIndex(d))];
                if (std::find(line.begin(), line.end(), int(j)) == line.end()) continue;
                self.groupable.emplace_back(int(j), d);
                break;
            }
        }
    }
    PairKeysInCellOrder(b, keys, cages);
    return b;
}

RuleBoard RuleBoardFromLive(const GridManager& board) {
    RuleBoard b;
    b.family = board.characterType;
    b.gridWidth = board.GridWidth;
    std::unordered_map<const GridControl*, int> index;
    // Null entries are skipped here and in the loops below, so an index is also the place in
    // b.cells. It equals the place in Grids only when no entry is null, which HintManager checks
    // before it maps a move back to cells.
    for (const auto& ref : board.Grids)
        if (ref) index.emplace(ref.get(), int(index.size()));
    auto indexOf = [&](const GridControl* cell) {
        auto it = index.find(cell);
        return it == index.end() ? -1 : it->second;
    };
    std::vector<int> keys, cages;  // keys still to claim a cage, cages no key has claimed
    for (const auto& ref : board.Grids) {
        if (!ref) continue;
        GridControl& cell = *ref;
        RuleCell rc;
        rc.name = cell.gameObject().name;
        rc.position = cell.transform().position();
        rc.figure = cell.withCharacter;
        rc.rainbow = cell.isRainbow;
        rc.randomColor = cell.isRandomColor;
        rc.color = cell.characterColor;
        rc.stone = cell.withStone;
        rc.caged = cell.withCage;
        for (GridDirection d : kLinkOrder)
            if (GridControl* next = const_cast<GridControl&>(cell).LinkFor(d)->get())
                rc.link[size_t(LinkIndex(d))] = indexOf(next);
        for (const GroundableDic& g : cell.groundableStructs)
            if (int j = indexOf(g.grid.get()); j >= 0) rc.groupable.emplace_back(j, g.direction);

        GameObject* figureObj = cell.currentCharacter.get();
        CharacterControl* figure =
            figureObj ? figureObj->GetComponent<CharacterControl>() : nullptr;
        if (figure && figure->withBomb && figure->Bomb) {
            const BombControl& bomb = *figure->Bomb;
            // One exploded bomb marks the whole board as lost. A bomb that is not activated leaves
            // bombSteps empty.
            if (bomb.isExploded) b.lost = true;
            if (cell.withCharacter && bomb.isActivated && !bomb.isExploded)
                rc.bombSteps = bomb.totalStep;
        } else if (!figureObj && cell.withCharacter && cell.withBomb) {
            rc.bombSteps = cell.bombStep;  // not spawned yet: the level data's count
        }
        b.cells.push_back(std::move(rc));
    }
    // Keys: a spawned key knows its cage; one that has not started yet claims as keys do.
    for (const auto& ref : board.Grids) {
        if (!ref) continue;
        const GridControl& cell = *ref;
        int i = indexOf(&cell);
        if (!cell.withCharacter) continue;
        if (cell.withKey) {
            const KeyControl* key = cell.currentKey.get();
            // A missing key object, or a key neither collected nor tied to a cage, waits for the
            // pairing at the end. A collected key is left out altogether, so it cannot claim a
            // cage.
            if (!key || (!key->relatedCage && !key->isCollected)) {
                keys.push_back(i);
            } else if (!key->isCollected && key->relatedCage) {
                int cage = indexOf(key->relatedCage->parentGrid.get());
                if (cage >= 0) {
                    b.cells[size_t(i)].opensCage = cage;
                    b.cells[size_t(cage)].keyOf = i;
                }
            }
        }
    }
    for (const auto& ref : board.Grids) {
        if (!ref) continue;
        int i = indexOf(ref.get());
        const CageControl* cage = ref->currentCage.get();
        // Needs the keyOf values set by the loop above, or a cage that a key already holds could
        // be claimed twice.
        if (b.cells[size_t(i)].caged && b.cells[size_t(i)].keyOf < 0 &&
            (!cage || !cage->isAssigned))
            cages.push_back(i);
    }
    PairKeysInCellOrder(b, keys, cages);
    return b;
}

}  // namespace ph
