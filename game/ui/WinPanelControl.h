#pragma once
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class Text;
class Image;
class MoneyManager;

// The panel shown when a level is won: the first time it shows it picks a random headline
// picture, switches the celebration particle view on, hides the level HUD and writes what the
// level earned. Its next button moves on to the next level.
class WinPanelControl : public Component {
    PH_COMPONENT(WinPanelControl)
  public:
    // The next-level button; shown by ShowNextButton.
    Ref<GameObject> nextButton;
    // Money earned in the level ("X 320").
    Ref<Text> moneyAmountText;
    // Pairs earned in the level.
    Ref<Text> pairsAmountText;
    // Keys earned in the level.
    Ref<Text> keysAmountText;
    // The camera that renders the celebration particles into a picture; shown with the panel.
    Ref<GameObject> ParticleCam;
    // The UI picture that shows the particle camera's view; shown with the panel.
    Ref<GameObject> ParticleRenderImage;
    // The level HUD; hidden with the panel.
    Ref<GameObject> LevelSessionObj;
    // Not used.
    int levelBonus = 0;
    // The headline picture.
    Ref<Image> winImage;
    // The headline pictures to choose from.
    std::vector<std::string> winImages;
    // Where the level earnings come from.
    Ref<MoneyManager> moneyManger;

    template <class V>
    void fields(V& v) {
        v("nextButton", nextButton);
        v("moneyAmountText", moneyAmountText);
        v("pairsAmountText", pairsAmountText);
        v("keysAmountText", keysAmountText);
        v("ParticleCam", ParticleCam);
        v("ParticleRenderImage", ParticleRenderImage);
        v("LevelSessionObj", LevelSessionObj);
        v("levelBonus", levelBonus);
        v("winImage", winImage);
        v("winImages", winImages);
        v("moneyManger", moneyManger);
    }
    template <class M>
    static void methods(M& m) {
        m("CompleteCounting", &WinPanelControl::CompleteCounting);
        m("Counting", &WinPanelControl::Counting);
        m("ShowNextButton", &WinPanelControl::ShowNextButton);
    }

    void Start() override;

    // Writes the three earnings texts.
    void CompleteCounting();
    // Shows the next button two seconds from now.
    void Counting();
    // Shows the next button.
    void ShowNextButton();
};

}  // namespace ph
