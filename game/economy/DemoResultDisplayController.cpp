/*
 * Swaps in the success or failure sprite and runs a coroutine that lowers the image's alpha by
 * frame time until it is transparent.
 */
#include "game/economy/DemoResultDisplayController.h"

#include "platform/ui/Image.h"

namespace ph {

PH_DEFINE_COMPONENT(DemoResultDisplayController)

void DemoResultDisplayController::Start() {
    img = GetComponent<Image>();
    if (img) img->color = Color{1, 1, 1, 0};
}

void DemoResultDisplayController::Show(bool result) {
    if (img) img->sprite = result ? SuccessSprite : FailSprite;
    StartCoroutine(fadeOut());
}

Routine DemoResultDisplayController::fadeOut() {
    float alpha = 1;
    while (alpha > 0) {
        // The image may go away while the coroutine waits, so each pass checks it again.
        if (!img) co_return;
        img->color = Color{1, 1, 1, alpha};
        alpha -= FadeOutSpeed * Time::deltaTime();
        co_await NextFrame{};
    }
    if (img) img->color = Color{1, 1, 1, 0};
}

}  // namespace ph
