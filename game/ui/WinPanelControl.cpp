/*
 * Fills the win panel once, in Start, with a headline, the particle view and the final totals. The
 * next button is separate: Counting schedules ShowNextButton, which reveals it.
 */
#include "game/ui/WinPanelControl.h"

#include "game/economy/MoneyManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(WinPanelControl)

void WinPanelControl::Start() {
    // An empty list leaves the authored sprite in place, as there is no index to draw.
    if (winImage && !winImages.empty())
        winImage->sprite =
            winImages[static_cast<size_t>(Random::Range(0, static_cast<int>(winImages.size())))];
    if (ParticleCam) ParticleCam->SetActive(true);
    if (ParticleRenderImage) ParticleRenderImage->SetActive(true);
    if (LevelSessionObj) LevelSessionObj->SetActive(false);
    CompleteCounting();
}

void WinPanelControl::CompleteCounting() {
    if (moneyAmountText)
        moneyAmountText->text = "X " + std::to_string(moneyManger->levelEarned_Money);
    if (pairsAmountText)
        pairsAmountText->text = "X " + std::to_string(moneyManger->levelEarned_Pairs);
    if (keysAmountText) keysAmountText->text = "X " + std::to_string(moneyManger->levelEarned_Keys);
}

void WinPanelControl::Counting() {
    // The string must match the name given in methods(), so renaming the method means changing
    // both.
    Invoke("ShowNextButton", 2.0f);
}

void WinPanelControl::ShowNextButton() {
    if (nextButton) nextButton->SetActive(true);
}

}  // namespace ph
