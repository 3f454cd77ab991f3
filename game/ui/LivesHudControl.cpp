#include "game/ui/LivesHudControl.h"

#include "game/economy/LivesManager.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(LivesHudControl)

void LivesHudControl::Awake() {
    if (!LivesManager) LivesManager = FindObjectOfType<::ph::LivesManager>();
}

void LivesHudControl::Start() {
    OnLivesChange();
    OnNextLifeTimeChange();
}

void LivesHudControl::OnLivesChange() {
    if (LivesManager && livesText) livesText->text = LivesManager->LivesText();
    // The full text replaces the time when a life comes back to a full stock.
    OnNextLifeTimeChange();
}

void LivesHudControl::OnNextLifeTimeChange() {
    if (LivesManager && timeText) timeText->text = LivesManager->RemainingTimeString();
}

}  // namespace ph
