/*
 * Forwards each test button to the lives component and copies that component's strings into two
 * texts. The text handlers read the current state instead of receiving it, so they can run at any
 * moment.
 */
#include "game/economy/DemoScript.h"

#include "game/economy/DemoResultDisplayController.h"
#include "game/economy/LivesManager.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(DemoScript)

void DemoScript::OnButtonConsumePressed() {
    if (LivesManager->ConsumeLife()) {
        Log::Info("A life was consumed and the player can continue!");
        ResultDisplay->Show(true);
    } else {
        Log::Info("Not enough lives to play!");
        ResultDisplay->Show(false);
    }
}

void DemoScript::OnButtonGiveOnePressed() {
    LivesManager->GiveOneLife();
}

void DemoScript::OnButtonFillPressed() {
    LivesManager->FillLives();
}

void DemoScript::OnButtonInfinitePressed() {
    LivesManager->GiveInifinite(1);
}

void DemoScript::OnButtonIncreaseMaxPressed() {
    // Without infinite lives, a player at 5 of 5 goes to 5 of 6 and the recovery countdown starts.
    LivesManager->AddLifeSlots(1, false);
    Log::Info("Max lives is now " + std::to_string(LivesManager->MaxLives));
}

void DemoScript::OnButtonResetPressed() {
    LivesManager->ResetPlayerPrefs();
    Log::Info("Max lives is now " + std::to_string(LivesManager->MaxLives));
    // The reset reloads the fields without raising either event, so both texts are refreshed by
    // hand.
    OnLivesChanged();
    OnTimeToNextLifeChanged();
}

void DemoScript::OnLivesChanged() {
    if (LivesText) LivesText->text = LivesManager->LivesText();
}

void DemoScript::OnTimeToNextLifeChanged() {
    if (TimeToNextLifeText) TimeToNextLifeText->text = LivesManager->RemainingTimeString();
}

}  // namespace ph
