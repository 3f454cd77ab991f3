#pragma once
#include "platform/core/Core.h"

namespace ph {

class Image;

// The boot scene's loader: starts the publisher SDK, fills the loading bar and opens the saved
// level scene in the background.
class Landing : public Component {
    PH_COMPONENT(Landing)
  public:
    Ref<Image> LoadingBarFill;  // the loading bar; its fill amount (0 to 1) shows the progress
    bool isQVsdkReady = false;  // the publisher SDK has said it is ready

    template <class V>
    void fields(V& v) {
        v("LoadingBarFill", LoadingBarFill);
        v("isQVsdkReady", isQVsdkReady);
    }
    template <class M>
    static void methods(M& m) {
        m("OnQuendelVarrowReady", &Landing::OnQuendelVarrowReady);
        m("LoadLastLevel", &Landing::LoadLastLevel);
        m("LoadScene", &Landing::LoadScene);
    }

    void Awake() override;
    void Start() override;

    void OnQuendelVarrowReady();
    void LoadLastLevel();
    void LoadScene(int sceneId);
    Routine LoadSceneAsync(int sceneId);

  private:
    float fill() const;
    void SetFill(float amount);
};

}  // namespace ph
