#include "app/PassengerAutoplay.h"

#include "app/ScenarioExtensions.h"
#include "game/passenger/GridFloor.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerLevelManager.h"
#include "platform/input/Input.h"

namespace ph {
namespace {

std::string Places(const RuleFloor& floor, const PassengerState& s) {
    std::string text;
    for (size_t p = 0; p < s.size(); ++p)
        if (s[p] != kFreePlace)
            text += (text.empty() ? "" : " ") + PlaceText(floor, int(p)) + "=" +
                    EnumName(ColorOfPassenger(s[p]));
    return text.empty() ? "nobody" : text;
}

}  // namespace

bool PassengerAutoplay::Play(const Report& report) {
    if (!controller_ || !level_) {
        controller_ = FindObjectOfType<GridManagerQueue>();
        level_ = FindObjectOfType<PassengerLevelManager>();
        if (!controller_ || !level_) return false;
    }
    if (won_) return true;
    // The tiles learn what stands on them in the first physics step.
    if (Engine::Get().physicsStepsLastFrame() > 0) physicsSeen_ = true;
    if (!physicsSeen_) return true;
    if (!touches_.empty()) {
        Touch();
        return true;
    }
    if (!live_.Settled(controller_.get()) || controller_->isDrawing) return true;
    if (drawing_) Check(report);
    if (level_->isLevelWon) {
        if (!plan_.empty()) {
            report.fail(SceneManager::GetActiveScene().name +
                        ": won with moves of the solver left");
            return true;
        }
        won_ = true;
        const Scene scene = SceneManager::GetActiveScene();
        report.say("level " + std::to_string(scene.buildIndex) + " (" + scene.name +
                   "): " + std::to_string(moves_) + (moves_ == 1 ? " move" : " moves") +
                   ", least " + std::to_string(least_) + LeastWords());
        return true;
    }
    if (!solver_) Begin(report);
    // Everyone is out: the level's own check sees it in its next frame.
    if (solver_ && !PassengerSolver::Won(predicted_)) StartMove(report);
    return true;
}

void PassengerAutoplay::Begin(const Report& report) {
    live_ = ReadLiveFloor();
    solver_.emplace(live_.floor);
    const std::string level = SceneManager::GetActiveScene().name;
    predicted_ = live_.State();
    if (predicted_ != solver_->Start()) {
        report.fail(level + ": at the start the game has " + Places(live_.floor, predicted_) +
                    ", the solver " + Places(live_.floor, solver_->Start()));
        return;
    }
    // As a player would: without a tap on a free input when the floor allows it. The least with
    // taps goes on the line too, where it is fewer.
    for (bool taps : {false, true}) {
        PassengerSearch search(live_.floor, predicted_,
                               PassengerSearchOptions{1'000'000, false, taps});
        search.Run();
        if (search.verdict() != PassengerVerdict::Winnable) continue;
        if (!plan_.empty()) {
            if (search.solution().size() < least_) leastWithTaps_ = search.solution().size();
            return;
        }
        plan_ = search.solution();
        least_ = plan_.size();
        leastTaps_ = taps;
    }
    if (plan_.empty()) report.fail(level + ": the solver finds no way to win the floor");
}

// What the line's least counts: the least without a tap on a free input (and the least with
// taps, where fewer), or, on a floor that cannot be won without one, the least with taps.
std::string PassengerAutoplay::LeastWords() const {
    if (leastTaps_) return " with taps";
    std::string words = " without a tap";
    if (leastWithTaps_ > 0) words += ", " + std::to_string(leastWithTaps_) + " with taps";
    return words;
}

void PassengerAutoplay::StartMove(const Report& report) {
    const std::string level = SceneManager::GetActiveScene().name;
    if (plan_.empty()) {
        report.fail(level + ": the solver's moves ran out with " + Places(live_.floor, predicted_) +
                    " left");
        return;
    }
    move_ = plan_.front();
    plan_.erase(plan_.begin());
    touches_ = TouchesForDrawing(*solver_, predicted_, solver_->Drawing(predicted_, move_));
    auto next = solver_->Play(predicted_, move_);
    if (touches_.empty() || !next) {
        report.fail(level + ": the solver's move " + PassengerMoveText(live_.floor, move_) +
                    " is not open");
        touches_.clear();
        return;
    }
    predicted_ = *next;
    drawing_ = true;
    Touch();
}

bool PassengerAutoplay::ScreenPoint(int tile, Vector2& point) const {
    const auto& finder = ScenarioExtensions::WorldPoint();
    GameObject* object =
        live_.tiles[size_t(tile)] ? &live_.tiles[size_t(tile)]->gameObject() : nullptr;
    if (!finder || !object) return false;
    auto p = finder(*object);
    if (!p) return false;
    point = *p;
    return true;
}

// One touch a frame, as a finger moves from tile to tile.
void PassengerAutoplay::Touch() {
    const DrawTouch t = touches_.front();
    touches_.erase(touches_.begin());
    Vector2 point;
    if (!ScreenPoint(t.tile, point)) return;
    switch (t.kind) {
        case DrawTouch::Down:
            InputFeed::PointerDown(0, point);
            return;
        case DrawTouch::Drag:
            InputFeed::PointerMove(0, point);
            return;
        case DrawTouch::Up:
            InputFeed::PointerUp(0, point);
            return;
    }
}

void PassengerAutoplay::Check(const Report& report) {
    drawing_ = false;
    const PassengerState now = live_.State();
    if (now != predicted_) {
        report.fail(SceneManager::GetActiveScene().name + ": after " +
                    PassengerMoveText(live_.floor, move_) + " the game has " +
                    Places(live_.floor, now) + ", the solver " + Places(live_.floor, predicted_));
        return;
    }
    ++moves_;
    report.moved();
}

}  // namespace ph
