#include "game/board/GridManager.h"

#include <algorithm>
#include <iterator>

#include "game/board/BoardIndex.h"
#include "game/board/BombControl.h"
#include "game/board/GridControl.h"
#include "game/board/KeyControl.h"
#include "game/board/Scissors.h"
#include "game/board/StoneControl.h"
#include "game/characters/CharacterControl.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/Tutorial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/visual/LineRenderer.h"

namespace ph {

PH_DEFINE_COMPONENT(GridManager)

namespace {
// The turn of the scissors about the vertical axis for a selection's direction, in radians: their
// forward axis then points back towards the start cell.
constexpr float kScissorsYaw[] = {
    3.1415927f,   // None, as Forward
    3.1415927f,   // Forward
    0,            // Backward
    1.5707964f,   // Left
    -1.5707964f,  // Right
    2.3561945f,   // ForwardLeft
    3.9269907f,   // ForwardRight
    0.7853982f,   // BackwardLeft
    -0.7853982f,  // BackwardRight
};
static_assert(std::size(kScissorsYaw) == static_cast<size_t>(GridDirection::BackwardRight) + 1);

float ScissorsYaw(GridDirection d) {
    const auto i = static_cast<size_t>(d);
    return i < std::size(kScissorsYaw) ? kScissorsYaw[i] : kScissorsYaw[0];
}

// The figure of a cell the group resolution works on. A cell without one is a fault of the level
// data: it is reported as an error, never followed as a null pointer.
CharacterControl& FigureIn(GridControl& cell) {
    GameObject* figure = cell.currentCharacter.get();
    CharacterControl* character = figure ? figure->GetComponent<CharacterControl>() : nullptr;
    if (!character)
        throw NullReferenceError("cell '" + cell.gameObject().name + "' holds no figure");
    return *character;
}
}  // namespace

// ---- Creation and sessions ----------------------------------------------------------------

void GridManager::Awake() {
    gameManager = FindObjectOfType<GameManager>();
    levelManager = FindObjectOfType<LevelManager>();
    tutorial_ = FindObjectOfType<Tutorial>();
    GridLayers = Layers::GetMask({"GridFloor"});
    isGameStarted = true;
    characterType = gameManager->characterType;
}

void GridManager::Start() {
    if (isSettingGrid) SetGrid();
}

void GridManager::SetGrid() {
    GameObject* parent = GameObject::Create("Grid");
    float a = -0.5f * GridWidth * static_cast<float>(Xnum);
    for (int i = 0; i < Xnum; ++i) {
        for (int j = 0; j < Ynum; ++j) {
            GameObject* cell = Instantiate(*GridObject, &parent->transform());
            cell->transform().SetPosition({a + GridWidth * float(i), 0, a + GridWidth * float(j)});
        }
    }
}

void GridManager::CheckNewSession(GameObject* session) {
    Grids.clear();
    CompletedSteps.clear();
    Bombs.clear();
    scissorsRuns_.StopAll(*this);  // the scissors of the replaced session never cut the new one
    remainingCharacterCount = 0;
    session_ = session;
    hasSession_ = true;
    if (!session) return;  // no session is an empty board
    for (GridControl* cell : session->GetComponentsInChildren<GridControl>())
        Grids.emplace_back(cell);
    BoardIndex index(Grids, 2 * GridWidth);
    for (const auto& cell : Grids) {
        cell->GetNearbyGridFrom(index);
        if (cell->withCharacter) ++remainingCharacterCount;
    }
    for (const auto& cell : Grids) {
        cell->GetNearByInLine();
        cell->GetGroupableFrom(index);
    }
}

void GridManager::SessionReady() {
    if (gameManager && gameManager->isLevelWon) return;  // a won level's board stays closed
    isGameStarted = true;
}

void GridManager::ReceiveBomb(BombControl* bomb) {
    // A copy replaced before its cells started (two restarts in one frame) must not hand its
    // bombs to the board that took over another copy: they die with it, and every later move and
    // undo would follow them.
    if (hasSession_) {
        GameObject* session = session_.get();
        const Transform* t = bomb && session ? &bomb->transform() : nullptr;
        while (t && t != &session->transform())
            t = t->parent();
        if (!t) return;
    }
    Bombs.emplace_back(bomb);
}

GridControl* GridManager::GetSingleGridFromDirection(GridControl* gridControl,
                                                     GridDirection gridDirection) {
    Ref<GridControl>* link = gridControl->LinkFor(gridDirection);
    return link ? link->get() : nullptr;
}

std::vector<Ref<GridControl>> GridManager::GetGridsLineFromDirection(GridControl* gridControl,
                                                                     GridDirection gridDirection) {
    auto* line = gridControl->LineFor(gridDirection);
    return line ? *line : std::vector<Ref<GridControl>>{};
}

// ---- Group resolution ---------------------------------------------------------------------

bool GridManager::SelectionHoldsItsFigures() {
    for (const auto& cell : selectedGrids) {
        if (FigureOf(*cell)) continue;
        Log::Error("Cell '" + cell->gameObject().name +
                   "' claims a figure it does not hold; the selection is dropped");
        AbandonSelection();
        return false;
    }
    return true;
}

// On button boards a figure stays on the board until the scissors set out for it, so a second
// line may take in a figure that an earlier move's scissors have not reached. The figure then
// belongs to the new move alone: the earlier run passes it by, its undo entry lets go of it and
// its count is given back before the new move takes it, so every figure is counted, recorded
// and cut once, and undoing either move restores exactly what that move took.
void GridManager::TakeOverFromEarlierScissors() {
    remainingCharacterCount += scissorsRuns_.TakeOver(selectedGrids, CompletedSteps);
}

void GridManager::GroupedAction() {
    if (!SelectionHoldsItsFigures()) return;
    if (characterType == CharacterType::Button) TakeOverFromEarlierScissors();
    CompletedSteps.push_back(selectedGrids);
    isInExecution = true;
    for (const auto& cell : selectedGrids) {
        FigureIn(*cell).SetUnSelected(true);
        if (!cell->isRainbow) currenstColor = cell->characterColor;
        --remainingCharacterCount;
    }
    GroupCoro();
}

void GridManager::GroupCoro() {
    // An empty group moves no figure, but the move still ends as every move does (below).
    if (!selectedGrids.empty()) {
        if (characterType == CharacterType::Button)
            SendScissors();
        else
            JumpSelectedFigures();
    }
    isInExecution = false;
    TouchStartOver();
    CheckBomb();
    if (isGameStarted) Invoke("CheckGameWin", 1);
}

void GridManager::JumpSelectedFigures() {
    const size_t n = selectedGrids.size();
    GridControl* last = selectedGrids.back().get();
    for (size_t i = 0; i < n; ++i) {
        GridControl& cell = *selectedGrids[i];
        CharacterControl& figure = FigureIn(cell);
        figure.isWaitingToJump = true;
        if (cell.isRainbow) {
            if (characterType == CharacterType::VariousObjects) {
                for (const auto& other : selectedGrids) {
                    CharacterControl* donor = FigureOf(*other);
                    if (donor && !donor->isRainbow) {
                        figure.SetSkinColor(currenstColor, donor->characterObj.get());
                        break;
                    }
                }
            } else {
                figure.SetSkinColor(currenstColor, nullptr);
            }
        }
        cell.withCharacter = false;
        if (figure.withBomb) figure.Bomb->BombHide();
        if (cell.withKey) cell.currentKey->Collect();
        figure.StopAllCoroutines();
        if (&cell != last) {
            std::vector<Ref<CharacterControl>> after;
            for (size_t k = i + 1; k < n; ++k)
                after.emplace_back(&FigureIn(*selectedGrids[k]));
            figure.StartCoroutine(figure.JumpCoro(std::move(after), gameManager->jumpSpeed, false,
                                                  currentMovingDirection));
            if (i == 0) figure.isWaitingToJump = false;
        } else {
            figure.StartCoroutine(
                figure.JumpCoro({}, gameManager->jumpSpeed, true, currentMovingDirection));
        }
    }
}

void GridManager::SendScissors() {
    GameObject* scissors = Instantiate(scissorsObj->gameObject());
    float angle = ScissorsYaw(currentMovingDirection);
    scissors->transform().SetRotation(math::AngleAxis(angle * math::kRad2Deg, Vector3(0, 1, 0)));
    scissors->transform().SetPosition(selectedGrids[0]->transform().position() +
                                      3.0f * scissors->transform().forward());
    std::vector<Ref<GridControl>> gridControls = selectedGrids;
    for (const auto& cell : selectedGrids)
        if (cell->isRainbow) FigureIn(*cell).characterColor = currenstColor;
    // The run is known before its first step, which sets out for the first cell at once.
    scissorsRuns_.Add(CompletedSteps.size() - 1, scissors, selectedGrids);
    RoutineHandle run = StartCoroutine(
        ScissorsMoveFromTo(scissors->GetComponent<Scissors>(), 6, std::move(gridControls)));
    scissorsRuns_.SetRoutine(scissors, run);
}

// The scissors' glide: place, wait a physics step, advance while t <= 1.
Routine GridManager::GlideTo(Ref<Transform> t, Vector3 target, float speed) {
    if (!t) co_return;
    Vector3 start = t->position();
    float dist = math::Distance(start, target);
    float step = dist > 0 ? speed / dist * Time::fixedDeltaTime() : 2.0f;
    float k = step;
    for (;;) {
        t->SetPosition(math::LerpUnclamped(start, target, std::clamp(k, 0.0f, 1.0f)));
        co_await NextPhysicsStep{};
        if (!t) co_return;  // the moved object went with its session
        if (k <= 1)
            k += step;
        else
            break;
    }
}

// Everything the run touches after a wait is held by handle: when the session (or the scissors)
// is gone by then, the run ends quietly and takes its scissors with it.
Routine GridManager::ScissorsMoveFromTo(Ref<Scissors> scissors, float speed,
                                        std::vector<Ref<GridControl>> gridControls) {
    auto endRun = [this, &scissors] {
        scissorsRuns_.Finish(&scissors->gameObject());
        Destroy(&scissors->gameObject());
    };
    for (size_t i = 0; i < gridControls.size(); ++i) {
        Ref<GridControl> cellRef = gridControls[i];
        if (!scissors) co_return;
        if (!cellRef || !scissorsRuns_.SetOutFor(&scissors->gameObject(), cellRef.get())) continue;
        GridControl& cell = *cellRef;
        Ref<CharacterControl> figure = FigureOf(cell);
        if (!figure) continue;
        if (cell.isRainbow) {
            cell.characterColor = currenstColor;
            figure->characterColor = currenstColor;
            figure->SetSkinColor(currenstColor, nullptr);
        }
        cell.HideCharacter();
        if (figure->withBomb) figure->Bomb->BombHide();
        if (cell.withKey) cell.HideKey();

        Vector3 fwd = scissors->transform().forward();
        Vector3 c = cell.transform().position();
        Vector3 target(c.x + fwd.x, scissors->transform().position().y, c.z + fwd.z);
        co_await GlideTo(&scissors->transform(), target, speed);
        if (!scissors) co_return;
        if (!figure) {
            endRun();
            co_return;
        }

        scissors->CutAction();
        scissors->transform().SetPosition(target);
        GameObject* piece = Instantiate(figure->gameObject(), figure->transform().position(),
                                        figure->transform().rotation());
        Destroy(piece->GetComponent<CharacterControl>());
        SoundManager::instance->PlaymatchSound(static_cast<int>(i));
        auto* body = piece->AddComponent<Rigidbody>();
        piece->AddComponent<SphereCollider>();
        body->AddForce(Random::insideUnitSphere() * 5.0f + Vector3(0, 1, 0) * 10.0f,
                       ForceMode::Impulse);
        body->AddTorque(Random::insideUnitSphere() * 2.0f, ForceMode::Impulse);
        Destroy(piece, 3);
        figure->gameObject().SetActive(false);

        // The last cell this run still owns: a later one may have gone to a newer move.
        bool last =
            i + 1 == gridControls.size() || !scissorsRuns_.HasCellsLeft(&scissors->gameObject());
        if (last) {
            Vector3 f2 = scissors->transform().forward();
            Vector3 exit(c.x - 5 * f2.x, scissors->transform().position().y, c.z - 5 * f2.z);
            co_await GlideTo(&scissors->transform(), exit, speed);
            if (scissors) endRun();
            co_return;
        }
    }
    if (scissors) endRun();
}

void GridManager::CheckGameWin() {
    if (!isGameStarted || remainingCharacterCount > 0) return;
    CompletedSteps.clear();
    scissorsRuns_.ForgetEntries();  // runs still leaving belong to no undo entry now
    gameManager->CurrentSessionComplete();
    isGameStarted = false;
}

// ---- Undo ---------------------------------------------------------------------------------

void GridManager::Back() {
    if (CompletedSteps.empty() || isInExecution) return;
    AbandonSelection();

    // A step whose cells are all gone (their session was replaced under the move) has nothing to
    // bring back: it leaves the history, so the press takes back the last move that has. (A step
    // of no cells, an empty group, still gives the bombs their move back.)
    while (!CompletedSteps.empty() && !CompletedSteps.back().empty() &&
           std::none_of(CompletedSteps.back().begin(), CompletedSteps.back().end(),
                        [](const Ref<GridControl>& cell) { return bool(cell); })) {
        scissorsRuns_.StopEntry(CompletedSteps.size() - 1, *this);
        CompletedSteps.pop_back();
    }
    if (CompletedSteps.empty()) return;

    // Scissors still cutting this move stop first, so no restored figure is cut again.
    scissorsRuns_.StopEntry(CompletedSteps.size() - 1, *this);
    std::vector<Ref<GridControl>> e = CompletedSteps.back();
    CompletedSteps.pop_back();
    for (const auto& cell : e) {
        if (!cell) continue;  // a cell of a session that is gone has nothing to bring back
        if (cell->currentStone) {
            cell->currentStone->StoneBack();
        } else {
            cell->CharacterBack();
            ++remainingCharacterCount;
        }
    }
    BombBackFunction();
}

void GridManager::BombBackFunction() {
    for (const auto& bomb : Bombs) {
        bomb->totalStep += 1;
        bomb->SetDisplay();
    }
}

void GridManager::CheckBomb() {
    for (size_t i = 0; i < Bombs.size(); ++i) {
        BombControl& bomb = *Bombs[i];
        bomb.StepPass();
        if (bomb.isExploded) isGameStarted = false;
    }
}

void GridManager::CheckStone(GridControl* CenterGrid, float delayTime) {
    if (CompletedSteps.empty()) return;
    auto& e = CompletedSteps.back();
    for (GridDirection d : {GridDirection::Forward, GridDirection::Backward, GridDirection::Left,
                            GridDirection::Right}) {
        GridControl* n = GetSingleGridFromDirection(CenterGrid, d);
        if (n && n->withStone) {
            n->BreakStone(delayTime);
            e.emplace_back(n);
        }
    }
}

}  // namespace ph
