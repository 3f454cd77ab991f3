// The board's touch selection: a press on a figure starts it, a drag or a second tap along a
// line of the figure's colour extends it, letting go resolves the group (GridManager.cpp).
#include <vector>

#include "game/board/BoardRules.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/flow/GameManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/Tutorial.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/visual/Camera.h"
#include "platform/visual/LineRenderer.h"

namespace ph {

namespace {
template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    for (const auto& r : list)
        if (r.get() == item) return true;
    return false;
}

// A cell may claim a figure it does not hold (hand-edited data); its highlight is then skipped.
void Select(CharacterControl* figure) {
    if (figure) figure->SetSelected();
}
void Unselect(CharacterControl* figure) {
    if (figure) figure->SetUnSelected(false);
}
}  // namespace

// ---- Touch selection ----------------------------------------------------------------------

GridControl* GridManager::TouchRay() const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Ray ray = cam->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    if (!Physics::Raycast(ray, 100, GridLayers, &hit) || !hit.collider) return nullptr;
    return hit.collider->GetComponent<GridControl>();
}

CharacterControl* GridManager::FigureOf(GridControl& cell) const {
    GameObject* figure = cell.currentCharacter.get();
    return figure ? figure->GetComponent<CharacterControl>() : nullptr;
}

void GridManager::NoFeedback() {
    SoundManager& sound = *SoundManager::instance;
    sound.PlayNoSound();
}

void GridManager::TapFeedback() {
    SoundManager& sound = *SoundManager::instance;
    sound.PlayVibration_Light();
    sound.PlaySingle(sound.audio_tap);
}

void GridManager::PointLineAt(GridControl& cell) {
    drawLinePos = cell.transform().position() + drawLineOffset;
    if (!currentLine) return;
    currentLine->SetPosition(1, drawLinePos);
    currentLine->gameObject().SetActive(true);
}

void GridManager::DropLine() {
    if (withTouchLine && currentLine) {
        Destroy(&currentLine->gameObject());
        currentLine = nullptr;
    }
}

void GridManager::ResetSelection() {
    if (startGrid) Unselect(FigureOf(*startGrid));
    TouchStartOver();
    DropLine();
}

void GridManager::AbandonSelection() {
    for (const auto& cell : selectedGrids) {
        if (!cell) continue;
        CharacterControl* figure = FigureOf(*cell);
        // A figure already cut away only loses its highlight: it stands up again when undo
        // brings it back.
        if (figure) figure->SetUnSelected(!cell->withCharacter);
    }
    TouchStartOver();
    DropLine();
}

bool GridManager::SelectionStillStands() const {
    if (!startGrid || !Contains(Grids, startGrid.get())) return false;
    for (const auto& cell : selectedGrids)
        if (!cell || !cell->withCharacter) return false;
    return true;
}

void GridManager::CrashReaction(GridControl& target) {
    GetNewDirection(startGrid.get(), &target);
    CharacterControl* figure = FigureOf(*startGrid);
    GameObject* targetFigure = target.currentCharacter.get();
    if (!figure || !targetFigure) return;
    figure->StopAllCoroutines();
    if (characterType == CharacterType::Cubeman) {
        Vector3 tarPos = targetFigure->transform().position();
        figure->StartCoroutine(
            figure->CrashCoro(tarPos, currentMovingDirection, gameManager->movingSpeed));
    } else {
        figure->StartCoroutine(figure->IncorrectReactionCoro());
    }
}

void GridManager::TouchStartOver() {
    if (withPossibleGridsTips && startGrid) startGrid->SetPossibleModeOff();
    selectedGrids.clear();
    startGrid = nullptr;
    isSelectedFirstGrid = false;
}

void GridManager::GetNewDirection(GridControl* gridControl, GridControl* targetControl) {
    for (GridDirection d : kLineSearchOrder) {
        if (Contains(*gridControl->LineFor(d), targetControl)) {
            currentMovingDirection = d;
            return;
        }
    }
}

namespace {
// The live cells as the shared line walk sees them.
struct LiveBoard {
    using Cell = GridControl*;
    static constexpr Cell kNone = nullptr;
    static Cell next(Cell c, GridDirection d) { return c->LinkFor(d)->get(); }
    static bool stone(Cell c) { return c->withStone; }
    static bool caged(Cell c) { return c->withCage; }
    static bool figure(Cell c) { return c->withCharacter; }
    static bool rainbow(Cell c) { return c->isRainbow; }
    static CharacterColor color(Cell c) { return c->characterColor; }
    static void setColor(Cell c, CharacterColor color) { c->characterColor = color; }
};
}  // namespace

void GridManager::CheckPossibleGroup(GridControl* touchingGrid) {
    LiveBoard live;
    std::vector<GridControl*> walk{startGrid.get()};
    WalkLine(live, walk, currentMovingDirection, touchingGrid);
    selectedGrids.assign(walk.begin(), walk.end());
}

void GridManager::TouchBegin() {
    GridControl* t = TouchRay();
    if (!t || !t->withCharacter || t->withCage) return;
    startGrid = t;
    isSelectedFirstGrid = true;
    selectedGrids.emplace_back(t);
    Select(FigureOf(*t));
    if (withPossibleGridsTips) startGrid->SetPossibleModeOn();
    TapFeedback();
    if (withTouchLine) {
        currentLine = Instantiate(*lineRenderer, &transform());
        drawLinePos = t->transform().position() + drawLineOffset;
        currentLine->SetPosition(0, drawLinePos);
    }
}

void GridManager::SecondTap() {
    GridControl* t = TouchRay();
    if (!t) {
        ResetSelection();
        TapFeedback();
        return;
    }
    if (selectedGrids.size() != 1) return;
    if (t == startGrid.get() || !t->withCharacter) {
        ResetSelection();
        TapFeedback();
        return;
    }
    if (!Contains(startGrid->groupableGrids, t) || t->withCage) {
        if (withCrashReaction && Contains(startGrid->nearByGrids, t)) CrashReaction(*t);
        ResetSelection();
        NoFeedback();
        return;
    }
    if (Contains(startGrid->nearByGrids, t)) {
        if (characterType != CharacterType::Cubeman) GetNewDirection(startGrid.get(), t);
        selectedGrids.emplace_back(t);
        Select(FigureOf(*t));
        TapFeedback();
        if (withTouchLine) PointLineAt(*t);
        return;
    }
    GetNewDirection(startGrid.get(), t);
    CheckPossibleGroup(t);
    if (selectedGrids.size() == 1) {
        ResetSelection();
        NoFeedback();
    } else {
        for (size_t i = 0; i < selectedGrids.size(); ++i)
            Select(FigureOf(*selectedGrids[i]));
        if (withTouchLine) PointLineAt(*t);
    }
    TapFeedback();
}

void GridManager::Drag() {
    GridControl* t = TouchRay();
    if (!t) return;
    if (t == startGrid.get() && selectedGrids.back().get() != t) {
        for (size_t i = 1; i < selectedGrids.size(); ++i)
            Unselect(FigureOf(*selectedGrids[i]));
        selectedGrids.resize(1);
        TapFeedback();
        if (withTouchLine && currentLine) currentLine->gameObject().SetActive(false);
        return;
    }
    if (!t->withCharacter || !Contains(startGrid->groupableGrids, t) ||
        selectedGrids.back().get() == t)
        return;
    std::vector<Ref<GridControl>> before = selectedGrids;
    selectedGrids.resize(1);
    GetNewDirection(startGrid.get(), t);
    CheckPossibleGroup(t);
    for (const auto& cell : before)
        if (!Contains(selectedGrids, cell.get())) Unselect(FigureOf(*cell));
    for (size_t i = 0; i < selectedGrids.size(); ++i)
        Select(FigureOf(*selectedGrids[i]));
    TapFeedback();
    if (withTouchLine) PointLineAt(*t);
}

void GridManager::Release() {
    if (selectedGrids.size() >= 2) {
        GroupedAction();
        if (withTouchLine) {
            if (currentLine) Destroy(&currentLine->gameObject(), lineDisappearTime);
            currentLine = nullptr;
        }
        return;
    }
    if (!withCrashReaction) return;
    GridControl* t = TouchRay();
    GridControl* s = startGrid.get();
    if (!t || !t->withCharacter || t == s || t->isRainbow || s->isRainbow) return;
    if (t->characterColor == s->characterColor && Contains(s->groupableGrids, t)) return;
    if (!Contains(s->nearByGrids, t)) return;
    Unselect(FigureOf(*s));
    CrashReaction(*t);
    NoFeedback();
    TouchStartOver();
    DropLine();
}

void GridManager::Update() {
    if (!isGameStarted || isInExecution) return;
    // A selection that lost its ground can never go on, and it ends quietly: its session was
    // replaced (a restart or a skip while the finger was down or a lone start waited for a
    // second tap: its cells slide away and die, and a move made of them would leave dead cells
    // in the undo history), or on a button board the scissors of an earlier move reached one of
    // its figures while the finger was down (a move of it would count that figure twice).
    if (isSelectedFirstGrid && !SelectionStillStands()) AbandonSelection();
    // A touch that went down on a tip card is the card's, from its press to its release: the tap
    // that puts the card away neither starts nor ends a selection.
    if (Input::GetMouseButtonDown(0)) cardTouch_ = tutorial_ && tutorial_->CardTookTouch();
    if (cardTouch_) {
        if (!Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) cardTouch_ = false;
        return;
    }
    if (!isSelectedFirstGrid) {
        if (Input::GetMouseButtonDown(0)) TouchBegin();
    } else if (Input::GetMouseButtonDown(0)) {
        SecondTap();
    } else if (Input::GetMouseButton(0)) {
        Drag();
    } else if (Input::GetMouseButtonUp(0)) {
        Release();
    }
}

}  // namespace ph
