#include "game/flow/SceneFallback.h"

#include <vector>

#include "game/flow/DataManager.h"
#include "platform/content/Templates.h"
#include "platform/core/Core.h"
#include "platform/ui/Text.h"

namespace ph {
namespace {

std::string SceneName(int index) {
    const auto& names = Engine::Get().sceneNames();
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)]
                                                                : "scene " + std::to_string(index);
}

void ShowNotice(const std::string& message) {
    Log::Error(message);
    GameObject* notice = Templates::Find("LoadNotice");
    if (!notice) return;  // the reason is logged; the message above still stands
    GameObject* copy = Instantiate(*notice, nullptr);
    if (auto* text = copy->GetComponentInChildren<Text>(true)) text->text = message;
    Destroy(copy, kSceneFallbackNoticeSeconds);
}

// The level scenes to try after `failed`: the one the player came from first, then the others
// from the one after the failed scene on, wrapping round.
std::vector<int> Candidates(int failed, int previous) {
    const int count = SceneManager::sceneCountInBuildSettings();
    const int last = std::min(count - 1, DataManager::kLastLevelScene);
    std::vector<int> out;
    if (previous >= 1 && previous <= last && previous != failed) out.push_back(previous);
    for (int step = 1; step <= last; ++step) {
        int i = (failed - 1 + step) % last + 1;
        if (i != failed && i != previous) out.push_back(i);
    }
    return out;
}

void OnSceneLoadFailed(int failed, int previous) {
    for (int i : Candidates(failed, previous)) {
        if (!Engine::Get().LoadSceneNow(i)) continue;
        ShowNotice(SceneFallbackMessage(failed, i));
        return;
    }
    // No level loads: the notice stands alone rather than sending play round the boot scene,
    // which would only ask for the broken level again.
    ShowNotice("No level could be loaded: the game's content has errors");
}

}  // namespace

std::string SceneFallbackMessage(int failed, int shown) {
    return SceneName(failed) + " could not be loaded (its content has errors); " +
           SceneName(shown) + " is shown instead";
}

void RegisterSceneFallback() {
    Engine::Get().SetSceneLoadFailedHandler(OnSceneLoadFailed);
}

}  // namespace ph
