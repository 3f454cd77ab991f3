#include "game/flow/Landing.h"

#include "game/flow/DataManager.h"
#include "game/flow/LevelScenes.h"
#include "platform/services/VarrowSdk.h"
#include "platform/ui/Image.h"

namespace ph {

PH_DEFINE_COMPONENT(Landing)

void Landing::Awake() {
    // The notice may come after the boot scene is gone; it always reaches the data singleton.
    Ref<Landing> self(this);
    VarrowSdk& sdk = VarrowSdk::Get();
    sdk.AddReadyListener([self] {
        if (Landing* landing = self.get())
            landing->OnQuendelVarrowReady();
        else if (DataManager::instance)
            DataManager::instance->isVarrowReady = true;
    });
    sdk.Initialize();
}

void Landing::Start() {
    LoadLastLevel();
}

void Landing::OnQuendelVarrowReady() {
    isQVsdkReady = true;
    if (DataManager::instance) DataManager::instance->isVarrowReady = true;
}

void Landing::LoadLastLevel() {
    int saved = DataManager::instance ? DataManager::instance->buildLvIndex : 1;
    // A saved number that is no level of this build (an older build had more levels, the store
    // was edited) opens level 1 rather than a load that never finishes.
    if (saved != 1 && !LevelScenes::IsLevel(saved)) {
        Log::Warning("The saved level " + std::to_string(saved) +
                     " is not a level scene of this build; level 1 opens instead");
        saved = 1;
    }
    LoadScene(saved);
}

void Landing::LoadScene(int sceneId) {
    if (sceneId < 0 || sceneId >= SceneManager::sceneCountInBuildSettings()) {
        Log::Warning("Scene " + std::to_string(sceneId) +
                     " is not in the build; level 1 opens instead");
        sceneId = 1;
    }
    StartCoroutine(LoadSceneAsync(sceneId));
}

float Landing::fill() const {
    return LoadingBarFill ? float(LoadingBarFill->fillAmount) : 0.0f;
}

void Landing::SetFill(float amount) {
    if (LoadingBarFill) LoadingBarFill->fillAmount = amount;
}

Routine Landing::LoadSceneAsync(int sceneId) {
    co_await Seconds{2};
    float elapsed = 0;
    do {
        elapsed += Time::deltaTime();
        SetFill(std::clamp(elapsed / 3, 0.0f, 1.0f) * 0.5f);
        co_await NextFrame{};
    } while (elapsed < 3);
    // The loaded scene replaces this one as soon as it is ready, which ends this routine.
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneId);
    for (;;) {
        if (fill() >= 0.99f) {
            co_await Seconds{1.5f};
            co_return;
        }
        co_await NextFrame{};
        while (!(load->progress() >= 0.5f && isQVsdkReady))
            co_await NextFrame{};
        SetFill(std::clamp(load->progress(), 0.0f, 1.0f));
        co_await NextFrame{};
    }
}

}  // namespace ph
