/*
 * Runs the UI's share of a frame at the input latch: layout first, then the links from controls to
 * graphics, then the pointer. The pointer comes last so that it meets rectangles already laid out
 * for this frame.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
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
        const std::vector<Selectable*>& controls = Selectable::enabledSelectables();
        for (size_t i = 0; i < controls.size(); ++i)
            controls[i]->LinkTargetGraphic();
        Ref<EventSystem> events = EventSystem::current();
        if (events && events->isActiveAndEnabled()) events->ProcessPointer();
    }
};

}  // namespace

void SyncAllCanvases() {
    const std::vector<Canvas*>& canvases = Canvas::enabledCanvases();
    for (size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]->isRootCanvas()) RectTransform::SyncTree(canvases[i]->transform(), true);
}

void InstallUi() {
    InstallInput();
    // A function static gives the engine the same pointer on every call, valid until the program
    // exits.
    static UiSystem system;
    Engine::Get().AddSystem(&system);
}

}  // namespace ph
