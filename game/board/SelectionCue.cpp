/*
 * Each frame Update asks Waiting for the cell to mark and compares it with the one marked now. On
 * a change, End runs before Begin, so the old model is back at rest before another is raised.
 * While a cell waits, the ring's scale follows a cosine wave.
 */
#include "game/board/SelectionCue.h"

#include <cmath>

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "platform/input/Input.h"

namespace ph {

PH_DEFINE_COMPONENT(SelectionCue)

void SelectionCue::Awake() {
    gridManager = FindObjectOfType<GridManager>();
    if (ringTemplate) {
        ring = Instantiate(*ringTemplate, &transform());
        ring->SetActive(false);
    }
}

// The start cell of a selection waiting for its second tap, or null.
GridControl* SelectionCue::Waiting() const {
    const GridManager* board = gridManager.get();
    if (!board || !board->isSelectedFirstGrid || board->selectedGrids.size() != 1) return nullptr;
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) return nullptr;
    GridControl* cell = board->startGrid.get();
    // Begin uses the figure without a null check, so a cell without one must not count as waiting.
    return cell && cell->withCharacter && cell->currentCharacter ? cell : nullptr;
}

void SelectionCue::Update() {
    GridControl* cell = Waiting();
    // The second test catches a marked cell that was destroyed: its reference reads null, just
    // like no cell, yet the cue is still on.
    if (cell != waitingCell.get() || (isWaiting && !cell)) {
        End();
        if (cell) Begin(*cell);
    }
    if (!isWaiting || !ring) return;
    time_ += Time::deltaTime();
    // Starts at 1 and peaks at 1 + pulseAmount: with 0.14, k goes from 1 to 1.14 and back.
    float k = 1 + pulseAmount * 0.5f * (1 - math::Cos(time_ * pulseRate * 6.2831853f));
    ring->transform().localScale = {k, 1, k};
}

void SelectionCue::Begin(GridControl& cell) {
    isWaiting = true;
    waitingCell = &cell;
    time_ = 0;
    GameObject* figure = cell.currentCharacter.get();
    auto* character = figure->GetComponent<CharacterControl>();
    GameObject* model =
        character && character->characterObj ? character->characterObj.get() : figure;
    raised_ = &model->transform();
    // Saved before the raise, because End puts the model back from it.
    rest_ = raised_->localPosition;
    raised_->localPosition = rest_ + Vector3{0, raise, 0};
    if (ring) {
        ring->transform().SetPosition(cell.transform().position() + Vector3{0, ringHeight, 0});
        ring->transform().localScale = {1, 1, 1};
        ring->SetActive(true);
    }
}

void SelectionCue::End() {
    if (raised_) raised_->localPosition = rest_;
    raised_ = nullptr;
    isWaiting = false;
    waitingCell = nullptr;
    if (ring) ring->SetActive(false);
}

}  // namespace ph
