#include "game/board/GridManager.h"

#include <algorithm>
#include <iterator>

#include "game/board/BoardIndex.h"
#include "game/board/BoardRules.h"
#include "game/board/BombControl.h"
#include "game/board/GridControl.h"
#include "game/board/KeyControl.h"
#include "game/board/Scissors.h"
#include "game/board/StoneControl.h"
#include "game/characters/CharacterControl.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace ph {

PH_DEFINE_COMPONENT(GridManager)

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
    StopAllRuns();  // the scissors of the replaced session never cut the new one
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
    for (const auto& cell : selectedGrids) {
        for (ScissorsRun& run : scissorsRuns_) {
            auto at = std::find(run.pending.begin(), run.pending.end(), cell);
            if (at == run.pending.end()) continue;
            run.pending.erase(at);
            if (run.entry < CompletedSteps.size()) std::erase(CompletedSteps[run.entry], cell);
            ++remainingCharacterCount;
        }
    }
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
    scissorsRuns_.push_back({CompletedSteps.size() - 1, {}, scissors, selectedGrids});
    RoutineHandle run = StartCoroutine(
        ScissorsMoveFromTo(scissors->GetComponent<Scissors>(), 6, std::move(gridControls)));
    for (ScissorsRun& r : scissorsRuns_)
        if (r.scissors.get() == scissors) r.routine = run;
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

bool GridManager::SetOutFor(const Scissors* scissors, const GridControl* cell) {
    for (ScissorsRun& run : scissorsRuns_) {
        if (run.scissors.get() != &scissors->gameObject()) continue;
        auto at = std::find(run.pending.begin(), run.pending.end(), cell);
        if (at == run.pending.end()) return false;
        run.pending.erase(at);
        return true;
    }
    return true;
}

bool GridManager::HasCellsLeft(const Scissors* scissors) const {
    for (const ScissorsRun& run : scissorsRuns_)
        if (run.scissors.get() == &scissors->gameObject()) return !run.pending.empty();
    return false;
}

void GridManager::StopRun(ScissorsRun& run) {
    StopCoroutine(run.routine);
    if (run.scissors) Destroy(run.scissors.get());
}

void GridManager::StopAllRuns() {
    for (ScissorsRun& run : scissorsRuns_)
        StopRun(run);
    scissorsRuns_.clear();
}

// Everything the run touches after a wait is held by handle: when the session (or the scissors)
// is gone by then, the run ends quietly and takes its scissors with it.
Routine GridManager::ScissorsMoveFromTo(Ref<Scissors> scissors, float speed,
                                        std::vector<Ref<GridControl>> gridControls) {
    auto endRun = [this, &scissors] {
        std::erase_if(scissorsRuns_, [&](const ScissorsRun& run) {
            return !run.scissors || run.scissors.get() == &scissors->gameObject();
        });
        Destroy(&scissors->gameObject());
    };
    for (size_t i = 0; i < gridControls.size(); ++i) {
        Ref<GridControl> cellRef = gridControls[i];
        if (!scissors) co_return;
        if (!cellRef || !SetOutFor(scissors.get(), cellRef.get())) continue;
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
        bool last = i + 1 == gridControls.size() || !HasCellsLeft(scissors.get());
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
    for (ScissorsRun& run : scissorsRuns_)
        run.entry = kNoEntry;  // runs still leaving belong to no undo entry now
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
        const size_t dead = CompletedSteps.size() - 1;
        std::erase_if(scissorsRuns_, [&](ScissorsRun& run) {
            if (run.entry != dead) return false;
            StopRun(run);
            return true;
        });
        CompletedSteps.pop_back();
    }
    if (CompletedSteps.empty()) return;

    const size_t entry = CompletedSteps.size() - 1;
    // Scissors still cutting this move stop first, so no restored figure is cut again.
    std::erase_if(scissorsRuns_, [&](ScissorsRun& run) {
        if (run.entry != entry) return false;
        StopRun(run);
        return true;
    });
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
