#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace ph {
namespace {

class UiSystem : public EngineSystem {
  public:
    void OnInputLatch() override {
        SyncAllCanvases();
        // Code may have retargeted a control since it was enabled.
        for (Selectable* s : FindObjectsOfType<Selectable>())
            s->LinkTargetGraphic();
        Ref<EventSystem> events = EventSystem::current();
        if (events && events->isActiveAndEnabled()) events->ProcessPointer();
    }
};

}  // namespace

void SyncAllCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) RectTransform::SyncTree(c->transform());
}

void InstallUi() {
    InstallInput();
    static UiSystem system;
    Engine::Get().AddSystem(&system);
}

}  // namespace ph
