#include "game/solver/HintManager.h"

#include <chrono>
#include <cmath>

#include "game/board/BombControl.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/Currency.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/solver/BoardSolver.h"
#include "platform/core/Hash.h"
#include "platform/ui/Text.h"
#include "platform/visual/LineRenderer.h"

namespace ph {

PH_DEFINE_COMPONENT(HintManager)

namespace {
// Positions a search may expand before it gives up (no hint, no message: the board is left to
// the player). Far more than any shipped board needs.
constexpr size_t kSearchLimit = 2'000'000;
}  // namespace

HintManager::HintManager() = default;
HintManager::~HintManager() = default;

void HintManager::Awake() {
    gridManager = FindObjectOfType<GridManager>();
    gameManager = FindObjectOfType<GameManager>();
}

// The board can be judged: a session is in play, no move is still being cut, no selection is
// under way, and every cell has spawned what it holds. With `signature`, what the rules read of
// the board is folded into one number in the same walk over the cells (this runs every frame):
// which figures stand, which cages are closed, the colours of the rainbow cells, the bombs'
// counts and the undo depth.
bool HintManager::Settled(uint64_t* signature) const {
    const GridManager* board = gridManager.get();
    const GameManager* game = gameManager.get();
    if (!board || !game || game->isGameOver || game->isLevelWon) return false;
    if (!board->isGameStarted || board->isInExecution || board->IsCutting() ||
        board->isSelectedFirstGrid || board->remainingCharacterCount <= 0 || board->Grids.empty())
        return false;
    Hasher h;
    auto mix = [&h](uint64_t v) { h.Add(v); };
    mix(board->CompletedSteps.size());
    mix(uint64_t(board->remainingCharacterCount));
    for (const auto& ref : board->Grids) {
        const GridControl* cell = ref.get();
        if (!cell || (cell->withCharacter && !cell->currentCharacter)) return false;
        mix(uint64_t(reinterpret_cast<uintptr_t>(cell)));
        mix((cell->withCharacter ? 1u : 0u) | (cell->withCage ? 2u : 0u) |
            (cell->isRainbow ? uint64_t(static_cast<int>(cell->characterColor)) << 2 : 0u));
    }
    if (!signature) return true;
    for (const auto& bomb : board->Bombs)
        if (bomb) mix(uint64_t(bomb->totalStep) * 2 + (bomb->isActivated ? 1 : 0));
    *signature = h.Value();
    return true;
}

void HintManager::Update() {
    if (priceText) priceText->text = HintIsFree() ? "FREE" : std::to_string(hintCost);
    if (priceNotice && noticeUntil_ > 0 && Time::timeAsDouble() >= noticeUntil_) {
        priceNotice->SetActive(false);
        noticeUntil_ = 0;
    }
    if (!gridManager) return;
    // A touch on the board takes the hint away: the player is on it.
    if (isHintShown && gridManager->isSelectedFirstGrid) HideHint();
    uint64_t now = 0;
    if (!Settled(&now)) {
        if (known_) BoardChanged();
        known_ = false;
        return;
    }
    if (!known_ || now != signature_) {
        BoardChanged();
        signature_ = now;
        known_ = true;
        searchCells_ = gridManager->Grids;
        // Depth first: a hint needs a way out, not the shortest; a dead end is decided alike.
        search_ = std::make_unique<BoardSearch>(RuleBoardFromLive(*gridManager),
                                                SearchOptions{kSearchLimit, 0});
        isSearching = true;
        searchMs_ = 0;
        searchFrames_ = 0;
    }
    if (!search_ || search_->done()) return;
    auto t0 = std::chrono::steady_clock::now();
    search_->Run(size_t(std::max(1, searchBudget)));
    float ms =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
    searchMs_ += ms;
    ++searchFrames_;
    longestSliceMs_ = std::max(longestSliceMs_, ms);
    if (search_->done()) SearchFinished();
}

void HintManager::BoardChanged() {
    HideHint();
    ShowStuck(false);
    search_.reset();
    isSearching = false;
}

void HintManager::SearchFinished() {
    isSearching = false;
    lastSearchMs_ = searchMs_;
    lastSearchPositions = int(search_->expanded());
    lastSearchFrames = searchFrames_;
    ShowStuck(search_->verdict() == SolveVerdict::Unsolvable);
    if (hintWanted_) {
        hintWanted_ = false;
        ShowHint();
    }
}

bool HintManager::HintIsFree() const {
    const GameManager* game = gameManager.get();
    const MoneyManager* money = game ? game->moneyManager.get() : nullptr;
    if (!game || !money) return false;
    int total = AddCurrency(money->currentMoney, money->levelEarned_Money);
    return total < hintCost && game->currentLevel >= 1 && game->currentLevel <= freeHintLevels;
}

// Takes the price: from the saved money first, the rest from what this level has earned.
bool HintManager::Pay() {
    if (HintIsFree()) return true;
    MoneyManager* money = gameManager ? gameManager->moneyManager.get() : nullptr;
    if (!money) return false;
    if (AddCurrency(money->currentMoney, money->levelEarned_Money) < hintCost) {
        if (priceNotice) {
            priceNotice->SetActive(true);
            noticeUntil_ = Time::timeAsDouble() + noticeTime;
        }
        return false;
    }
    int fromSaved = std::clamp(money->currentMoney, 0, hintCost);
    if (fromSaved > 0) money->ReduceMoney(fromSaved);
    money->levelEarned_Money -= hintCost - fromSaved;
    if (money->moneyText)
        money->moneyText->text =
            std::to_string(AddCurrency(money->currentMoney, money->levelEarned_Money));
    return true;
}

bool HintManager::FirstMove(Ref<GridControl>& from, Ref<GridControl>& to) const {
    if (!known_ || !search_ || !search_->done() || search_->verdict() != SolveVerdict::Solvable ||
        search_->solution().empty())
        return false;
    const SolverMove m = search_->solution().front();
    from = searchCells_.at(size_t(m.from));
    to = searchCells_.at(size_t(m.to));
    return from && to;
}

void HintManager::ShowHint() {
    if (isHintShown || isStuck || !Settled()) return;
    if (!search_ || !search_->done()) {
        hintWanted_ = true;  // shown as soon as the search ends
        return;
    }
    Ref<GridControl> from, to;
    if (!FirstMove(from, to) || !Pay()) return;
    hintFrom = from;
    hintTo = to;
    ++hintsTaken;
    Present();
}

void HintManager::Present() {
    isHintShown = true;
    for (GridControl* cell : {hintFrom.get(), hintTo.get()}) {
        GameObject* figure = cell ? cell->currentCharacter.get() : nullptr;
        auto* character = figure ? figure->GetComponent<CharacterControl>() : nullptr;
        GameObject* model =
            character && character->characterObj ? character->characterObj.get() : figure;
        if (model) Pulse(model->transform());
    }
    GridManager& board = *gridManager;
    if (board.lineRenderer && hintFrom && hintTo) {
        line_ = Instantiate(*board.lineRenderer, &transform());
        line_->SetPositionCount(2);
        line_->startColor = line_->endColor = lineColor;
        line_->startWidth = line_->endWidth = lineWidth;
        line_->SetPosition(0, hintFrom->transform().position() + board.drawLineOffset);
        line_->SetPosition(1, hintTo->transform().position() + board.drawLineOffset);
        line_->gameObject().SetActive(true);
    }
}

void HintManager::HideHint() {
    StopPulses(false);
    if (line_) Destroy(&line_->gameObject());
    line_ = nullptr;
    isHintShown = false;
    hintWanted_ = false;
    hintFrom = nullptr;
    hintTo = nullptr;
}

void HintManager::ShowStuck(bool stuck) {
    if (stuck == isStuck) return;
    isStuck = stuck;
    if (noMovesMessage) noMovesMessage->SetActive(stuck);
    if (stuck) {
        for (const auto& t : stuckPulse)
            if (t) Pulse(*t);
    } else {
        StopPulses(true);
    }
}

void HintManager::Pulse(Transform& t) {
    for (const Pulsing& p : pulses_)
        if (p.target.get() == &t) return;
    Vector3 rest = t.localScale;
    RoutineHandle h = StartCoroutine(PulseCoro(&t, rest));
    pulses_.push_back({h, &t, rest, isStuck});
}

void HintManager::StopPulses(bool stuckOnes) {
    std::erase_if(pulses_, [&](Pulsing& p) {
        if (p.stuck != stuckOnes) return false;
        StopCoroutine(p.routine);
        if (p.target) p.target->localScale = p.rest;
        return true;
    });
}

// Grows and shrinks a transform around its rest scale until stopped; ends quietly when the
// transform is gone.
Routine HintManager::PulseCoro(Ref<Transform> t, Vector3 rest) {
    float elapsed = 0;
    for (;;) {
        if (!t) co_return;
        float k = 1 + pulseAmount * 0.5f * (1 - math::Cos(elapsed * pulseRate * 6.2831853f));
        t->localScale = rest * k;
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
}

}  // namespace ph
