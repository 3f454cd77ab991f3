// The Tutorial's obstacle cards: which obstacles the board in play holds, one card at a time for
// those not seen yet, and the rings that follow what the shown card is about.
#include <algorithm>
#include <cmath>

#include "game/board/BombControl.h"
#include "game/board/BoxControl.h"
#include "game/board/CageControl.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/board/KeyControl.h"
#include "game/board/StoneControl.h"
#include "game/flow/DataManager.h"
#include "game/flow/LevelManager.h"
#include "game/tutorial/Tutorial.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"

namespace ph {
namespace {

std::string SeenKey(const std::string& obstacle) {
    return "Tutorial.seen." + obstacle;
}

bool Seen(const std::string& obstacle) {
    return Prefs::GetInt(SeenKey(obstacle), 0) != 0;
}

// Every cell of the board has made what it holds (a copy that has just replaced the session
// makes its figures, cages and keys before its first frame, a frame later).
bool Spawned(const GridManager& board) {
    if (board.Grids.empty()) return false;
    for (const auto& ref : board.Grids) {
        const GridControl* cell = ref.get();
        if (!cell || (cell->withCharacter && !cell->currentCharacter) ||
            (cell->withCage && !cell->currentCage) || (cell->withKey && !cell->currentKey))
            return false;
    }
    return true;
}

// The box round an object's shown renderers on the screen, in pixels; false when none shows.
bool ScreenBox(const GameObject& object, const Camera& cam, Vector2& min, Vector2& max) {
    bool any = false;
    for (Renderer* r : object.GetComponentsInChildren<Renderer>()) {
        if (!r->enabled) continue;
        Bounds b = r->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 p = b.center + Vector3{corner & 1 ? b.extents.x : -b.extents.x,
                                           corner & 2 ? b.extents.y : -b.extents.y,
                                           corner & 4 ? b.extents.z : -b.extents.z};
            Vector3 s = cam.WorldToScreenPoint(p);
            if (!any) {
                min = max = {s.x, s.y};
                any = true;
            }
            min = {std::min(min.x, s.x), std::min(min.y, s.y)};
            max = {std::max(max.x, s.x), std::max(max.y, s.y)};
        }
    }
    return any;
}

}  // namespace

const TipCard* Tutorial::CardFor(const std::string& obstacle) const {
    for (const TipCard& c : cards)
        if (c.obstacle == obstacle) return &c;
    return nullptr;
}

void Tutorial::UpdateCards(bool tipsOn) {
    GridManager* board = gridManager.get();
    LevelManager* levels = levelManager.get();
    if (!tipsOn || !board || !levels) {
        if (!shownCard.empty()) HideCard();
        waiting_.clear();
        lookedAt_ = nullptr;
        return;
    }
    // A session is looked at once it is in play, when everything on it has been made.
    GameObject* session = levels->currentSessionObj.get();
    if (session && session != lookedAt_.get() && board->isGameStarted && Spawned(*board)) {
        lookedAt_ = session;
        FindObstacles();
    }
    // The scissors come onto the board with the first cut of a button board.
    const bool scissorsKnown = shownCard == "scissors" ||
                               std::any_of(waiting_.begin(), waiting_.end(),
                                           [](const Found& f) { return f.obstacle == "scissors"; });
    if (board->IsCutting() && !scissorsKnown && CardFor("scissors") && !Seen("scissors"))
        if (GameObject* scissors = board->CuttingScissors())
            waiting_.push_back({"scissors", {scissors}});
    if (shownCard.empty()) ShowNextCard();
    if (!shownCard.empty()) PlaceHighlights();
}

// The obstacles of the board just come into play, in the order their cards show.
void Tutorial::FindObstacles() {
    waiting_.clear();
    const GridManager& board = *gridManager;
    Found bomb{"bomb", {}}, stone{"stone", {}}, crate{"crate", {}}, cage{"cage", {}};
    const CageControl* firstCage = nullptr;
    for (const auto& ref : board.Grids) {
        const GridControl& cell = *ref;
        if (stone.targets.empty() && cell.withStone && cell.currentStone)
            stone.targets.emplace_back(&cell.currentStone->gameObject());
        if (!firstCage && cell.withCage && cell.currentCage) {
            firstCage = cell.currentCage.get();
            cage.targets.emplace_back(&firstCage->gameObject());
        }
    }
    for (const auto& ref : board.Bombs) {
        const BombControl* b = ref.get();
        if (b && b->isActivated && !b->isExploded && b->BombObj) {
            bomb.targets.emplace_back(b->BombObj.get());
            break;
        }
    }
    // The key that opens the first cage (a cage no key opens is shown alone).
    if (firstCage) {
        for (const auto& ref : board.Grids) {
            const KeyControl* key = ref->currentKey.get();
            if (ref->withKey && key && key->relatedCage.get() == firstCage) {
                cage.targets.emplace_back(&key->gameObject());
                break;
            }
        }
    }
    if (GameObject* session = lookedAt_.get()) {
        for (BoxControl* box : session->GetComponentsInChildren<BoxControl>())
            if (!box->isBroken) {
                crate.targets.emplace_back(&box->gameObject());
                break;
            }
    }
    for (Found* f : {&bomb, &stone, &crate, &cage})
        if (!f->targets.empty() && CardFor(f->obstacle) && !Seen(f->obstacle))
            waiting_.push_back(std::move(*f));
}

// Shows the first waiting card whose obstacle is still there, and saves it as seen.
bool Tutorial::ShowNextCard() {
    while (!waiting_.empty()) {
        Found next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        const TipCard* tip = CardFor(next.obstacle);
        bool there =
            std::any_of(next.targets.begin(), next.targets.end(),
                        [](const Ref<GameObject>& t) { return t && t->activeInHierarchy(); });
        if (!tip || !there || Seen(next.obstacle)) continue;
        shownCard = next.obstacle;
        ringed_ = std::move(next.targets);
        ringTime_ = 0;
        if (cardText) cardText->text = tip->text;
        if (card) card->gameObject().SetActive(true);
        Prefs::SetInt(SeenKey(shownCard), 1);
        DataManager::FlushLogged();
        return true;
    }
    return false;
}

void Tutorial::HideCard() {
    shownCard.clear();
    ringed_.clear();
    if (card && card->gameObject().activeSelf()) card->gameObject().SetActive(false);
    for (const auto& ring : highlights)
        if (ring && ring->gameObject().activeSelf()) ring->gameObject().SetActive(false);
}

void Tutorial::DismissCard() {
    HideCard();
}

// Each ring goes round its object as the screen shows it (the object may move: the scissors
// travel, a camera eases), a little larger, pulsing; a ring whose object has gone hides.
void Tutorial::PlaceHighlights() {
    ringTime_ += Time::deltaTime();
    Camera* cam = Camera::main();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1;
    float pulse = 1 + 0.06f * math::Sin(ringTime_ * ringPulseRate * 6.2831853f);
    for (size_t i = 0; i < highlights.size(); ++i) {
        RectTransform* ring = highlights[i].get();
        if (!ring) continue;
        const GameObject* target = i < ringed_.size() ? ringed_[i].get() : nullptr;
        Vector2 min, max;
        bool shown =
            cam && target && target->activeInHierarchy() && ScreenBox(*target, *cam, min, max);
        if (ring->gameObject().activeSelf() != shown) ring->gameObject().SetActive(shown);
        if (!shown) continue;
        float side = std::max(max.x - min.x, max.y - min.y) / scale + 2 * ringMargin;
        ring->SetSizeDelta({side, side});
        ring->transform().SetPosition({(min.x + max.x) / 2, (min.y + max.y) / 2, 0});
        ring->transform().localScale = {pulse, pulse, 1};
    }
}

}  // namespace ph
