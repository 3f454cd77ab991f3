/*
 * Runs one board cell: it spawns the cell's figure with its bomb, cage or key, works out which
 * cells it can group with, and hides or restores its contents. Setup has a fixed order: links to
 * direct neighbours come first, the lines follow those links, and the groupable lists are filtered
 * from the lines. A BoardIndex can be shared by the cells of one pass, or built here for a single
 * cell. The flags such as withCharacter, withStone and withCage hold the cell's present state,
 * while the object handles mostly stay set after something is hidden, so that it can be brought
 * back.
 */
#include "game/board/GridControl.h"

#include <cmath>

#include "game/board/BoardIndex.h"
#include "game/board/BoardRules.h"
#include "game/board/BombControl.h"
#include "game/board/CageControl.h"
#include "game/board/GridManager.h"
#include "game/board/KeyControl.h"
#include "game/board/StoneControl.h"
#include "game/characters/AppearScript.h"
#include "game/characters/CharacterControl.h"
#include "game/flow/GameManager.h"
#include "platform/visual/Outline.h"
#include "platform/visual/Renderer.h"

namespace ph {

PH_DEFINE_COMPONENT(GridControl)

std::vector<Ref<GridControl>>* GridControl::LineFor(GridDirection d) {
    // None gives null. Callers in this code dereference the result unchecked, so they pass only
    // directions from kLinkOrder or kLineSearchOrder.
    switch (d) {
        case GridDirection::Forward:
            return &forwardGrid_line;
        case GridDirection::Backward:
            return &backwardGrid_line;
        case GridDirection::Left:
            return &leftGrid_line;
        case GridDirection::Right:
            return &rightGrid_line;
        case GridDirection::ForwardLeft:
            return &forwardLeftGrid_line;
        case GridDirection::ForwardRight:
            return &forwardRightGrid_line;
        case GridDirection::BackwardLeft:
            return &backwardLeftGrid_line;
        case GridDirection::BackwardRight:
            return &backwardRightGrid_line;
        default:
            return nullptr;
    }
}

Ref<GridControl>* GridControl::LinkFor(GridDirection d) {
    switch (d) {
        case GridDirection::Forward:
            return &forwardGrid;
        case GridDirection::Backward:
            return &backwardGrid;
        case GridDirection::Left:
            return &leftGrid;
        case GridDirection::Right:
            return &rightGrid;
        case GridDirection::ForwardLeft:
            return &forwardLeftGrid;
        case GridDirection::ForwardRight:
            return &forwardRightGrid;
        case GridDirection::BackwardLeft:
            return &backwardLeftGrid;
        case GridDirection::BackwardRight:
            return &backwardRightGrid;
        default:
            return nullptr;
    }
}

// ---- Creation -----------------------------------------------------------------------------

void GridControl::Awake() {
    gridManager = FindObjectOfType<GridManager>();
    gameManager = FindObjectOfType<GameManager>();
    if (auto* r = GetComponent<Renderer>()) {
        currentMat = r->material();
        // Taken before any hint tint, because PossibleModeOff restores exactly this colour.
        if (currentMat) orignalColor = currentMat->color;
    }
    // Only Cubeman figures keep the configured offset; the others stand at the cell's origin.
    if (gameManager->characterType != CharacterType::Cubeman) characterAppearPos = Vector3(0, 0, 0);
}

void GridControl::Start() {
    // A cell already under a stone makes no figure here and draws no random colour, so SetStone
    // has to come before Start to have this effect.
    if (withStone) return;
    // The draw overwrites the stored colour, which both the template choice and the grouping test
    // read.
    if (isRandomColor)
        characterColor = static_cast<CharacterColor>(Random::Range(0, kCharacterColorCount));
    if (initalCharacter) InitalSetting();
}

void GridControl::InitalSetting() {
    GameManager& gm = *gameManager;
    // A rainbow figure ignores characterColor for its model, but the stored colour stays as it
    // was.
    const GameObject* tpl = isRainbow
                                ? gm.rainbowCharacterObj.get()
                                : gm.charactersObj.at(static_cast<size_t>(characterColor)).get();
    if (!tpl) throw NullReferenceError("no figure template for " + EnumName(characterColor));
    GameObject* figure = Instantiate(*tpl, &transform());
    figure->transform().localPosition = characterAppearPos;
    currentCharacter = figure;
    withCharacter = true;
    auto* character = figure->GetComponent<CharacterControl>();
    if (!character)
        throw NullReferenceError("the figure template " + tpl->name + " has no CharacterControl");
    character->assignedGrid = this;
    character->gameManager = gameManager;
    if (withBomb) {
        // The bomb must be set up before the next line hands it to the board.
        character->SetBomb(this, bombStep);
        gridManager->ReceiveBomb(character->Bomb);
    }
    if (withCage) {
        GameObject* cage = Instantiate(*gm.cageObj, &transform());
        cage->transform().localPosition = Vector3(0, 0, -0.08f);
        currentCage = cage->GetComponent<CageControl>();
        if (!currentCage) throw NullReferenceError("the cage template has no CageControl");
        currentCage->parentGrid = this;
        character->withCage = true;
        character->HelpAnimation();
    }
    // Handled after the cage, so on a cell with both, the raised-hand animation is requested last.
    if (withKey) {
        GameObject* key = Instantiate(*gm.keyObj, &transform());
        currentKey = key->GetComponent<KeyControl>();
        character->withKey = true;
        character->RiseHandAnimation();
    }
}

// ---- Neighbourhood ------------------------------------------------------------------------

void GridControl::GetNearbyGrid() {
    // Two cell widths are enough, since NeighbourDirection rejects anything at that distance or
    // beyond. At width 1, neighbours lie at 1 and 1.41, and the next cell in a row, at 2, is
    // refused.
    BoardIndex index(gridManager->Grids, 2 * gridManager->GridWidth);
    GetNearbyGridFrom(index);
}

void GridControl::GetNearbyGridFrom(BoardIndex& index) {
    const float width = gridManager->GridWidth;
    const Vector3 own = index.PositionOf(*this);
    // The cell finds itself here too, but its distance of 0 yields None. If two cells fit one
    // link, the later in board order wins.
    for (GridControl* other : index.Near(own)) {
        GridDirection d = NeighbourDirection(own, index.PositionOf(*other), width);
        if (d != GridDirection::None) *LinkFor(d) = other;
    }
    // Appends without clearing, so a second run needs LevelGenSetting first or the neighbours are
    // listed twice.
    for (GridDirection d : kLinkOrder)
        if (*LinkFor(d)) nearByGrids.push_back(*LinkFor(d));
}

void GridControl::GetNearByInLine() {
    for (GridDirection d : kLinkOrder) {
        std::vector<Ref<GridControl>>& line = *LineFor(d);
        GridControl* current = this;
        // Follows the other cells' links, so the whole board must be linked before any line is
        // built. In a row A B C, A's right line becomes B, C; a gap in the board ends the line.
        while (GridControl* next = current->LinkFor(d)->get()) {
            line.push_back(next);
            current = next;
        }
    }
}

void GridControl::GetGroupable() {
    // Only list positions are needed here, so a reach of 0 skips the buckets.
    GetGroupableFrom(BoardIndex(gridManager->Grids, 0));
}

void GridControl::GetGroupableFrom(const BoardIndex& index) {
    const GridDirection* order = kLineSearchOrder;
    // Every cell of the board that lies on one of the lines and can group with this one, in the
    // board's order, each with the first line (in the order above) that holds it. Walking the
    // lines instead of testing every cell of the board against every line keeps this linear in
    // the line lengths.
    struct Found {
        int64_t order;
        int line;
        GridControl* cell;
    };
    std::vector<Found> found;
    for (int k = 0; k < 8; ++k) {
        for (const Ref<GridControl>& g : *LineFor(order[k])) {
            GridControl* other = g.get();
            if (!other || other == this) continue;
            // Compares the colours stored at this moment; later colour changes do not update the
            // lists.
            if (!MayGroup(isRainbow, characterColor, other->isRainbow, other->characterColor))
                continue;
            int64_t at = index.OrderOf(other);
            // Cells on a line but absent from the board's list are dropped.
            if (at >= 0) found.push_back({at, k, other});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.order != b.order ? a.order < b.order : a.line < b.line;
    });
    for (size_t i = 0; i < found.size(); ++i) {
        if (i > 0 && found[i].order == found[i - 1].order) continue;
        groupableGrids.push_back(found[i].cell);
        // Both lists grow together, so the same index names the same cell in each.
        groundableStructs.push_back({found[i].cell, order[found[i].line]});
    }
}

void GridControl::LevelGenSetting() {
    gridManager = FindObjectOfType<GridManager>();
    gameManager = FindObjectOfType<GameManager>();
    // Empties everything the neighbourhood steps append to, so they can be run again.
    nearByGrids.clear();
    for (GridDirection d : kLinkOrder) {
        LineFor(d)->clear();
        *LinkFor(d) = nullptr;
    }
    groundableStructs.clear();
    groupableGrids.clear();
}

// ---- Hint tint ----------------------------------------------------------------------------

void GridControl::SetPossibleModeOn() {
    // Tints whole lines, including cells that could not be grouped with this one.
    for (GridDirection d : kLinkOrder)
        SetList(*LineFor(d), true);
}

void GridControl::SetPossibleModeOff() {
    for (GridDirection d : kLinkOrder)
        SetList(*LineFor(d), false);
}

void GridControl::SetList(const std::vector<Ref<GridControl>>& gridControls, bool isOn) {
    for (const auto& g : gridControls) {
        if (isOn)
            g->PossibleModeOn();
        else
            g->PossibleModeOff();
    }
}

void GridControl::PossibleModeOn() {
    currentMat->color = possibleColor;
}
void GridControl::PossibleModeOff() {
    currentMat->color = orignalColor;
}

// ---- Bringing back ------------------------------------------------------------------------

static void PlayAppear(GameObject& target) {
    // A target without the component gets one added and Appear() is not called on it here; later
    // calls find it and replay.
    if (auto* appear = target.GetComponent<AppearScript>())
        appear->Appear();
    else
        target.AddComponent<AppearScript>();
}

void GridControl::CharacterBack() {
    withCharacter = true;
    // Reuses the hidden figure instead of making a new one, so it cannot follow RemoveCharacter,
    // which drops the handle.
    GameObject& figure = *currentCharacter;
    figure.transform().localPosition = characterAppearPos;
    figure.SetActive(true);
    auto* character = figure.GetComponent<CharacterControl>();
    character->BackToOriPos();
    if (character->walkingSmoke) character->walkingSmoke->SetActive(false);
    if (withKey) {
        currentKey->KeyBack();
        character->RiseHandAnimation();
    }
    PlayAppear(figure);
}

void GridControl::HideCharacter() {
    // Clears only the flag; the figure's handle stays for CharacterBack.
    withCharacter = false;
}

void GridControl::RemoveCharacter() {
    // Forgets the figure without destroying it. The rainbow mark goes as well, leaving the plain
    // stored colour.
    currentCharacter = nullptr;
    withCharacter = false;
    isRainbow = false;
}

void GridControl::StoneBack() {
    currentStone->StoneBack();
}

void GridControl::KeyBack() {
    currentKey->KeyBack();
    PlayAppear(currentKey->gameObject());
}

// ---- Stones, bombs, cages, keys -----------------------------------------------------------

void GridControl::SetStone(StoneControl* stoneControl) {
    currentStone = stoneControl;
    withStone = true;
}

void GridControl::BreakStone(float delayTime) {
    StoneControl& stone = *currentStone;
    // The routine is started on the stone, not on this cell. withStone stays true until SetUnstone
    // is called.
    stone.StartCoroutine(stone.StoneBroken(delayTime));
}

void GridControl::SetUnstone() {
    // currentStone is kept, since StoneBack still needs it.
    withStone = false;
}

void GridControl::BombExploded() {
    // Reached from BombControl::Bomb, which marks itself exploded first, so one bomb gets here
    // only once.
    gameManager->GameOver();
    currentCharacter->GetComponent<CharacterControl>()->BombAnimation();
}

void GridControl::CageBroken() {
    // The cell and its figure each hold a withCage flag; CageBroken and CageBack must change both
    // together.
    withCage = false;
    auto* character = currentCharacter->GetComponent<CharacterControl>();
    character->withCage = false;
    character->IdleAnimation();
}

void GridControl::CageBack() {
    withCage = true;
    auto* character = currentCharacter->GetComponent<CharacterControl>();
    character->withCage = true;
    character->HelpAnimation();
    PlayAppear(character->gameObject());
}

void GridControl::HideKey() {
    currentKey->Collect();
}

}  // namespace ph
