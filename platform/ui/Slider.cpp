/*
 * Turns pointer positions and script calls into a clamped value and moves the fill and handle to
 * match. A pointer position becomes a fraction of the track, then a value, and ends in Set, which
 * stores it, updates the visuals and may fire the event. OnEnable skips Set and corrects the
 * stored value directly.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace ph {

PH_DEFINE_COMPONENT(Slider)

namespace {
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
int Axis(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom ? 1 : 0;
}
}  // namespace

float Slider::ClampValue(float v) const {
    // The ends may be given backwards, and std::clamp needs them in order: minValue 10 and
    // maxValue 0 clamp to 0..10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = static_cast<float>(math::RoundHalfEven(v));
    return v;
}

void Slider::Set(float v, bool notify) {
    // NaN would pass through the clamp and differ from every value, so it is dropped before it can
    // be stored.
    if (std::isnan(v)) return;
    float next = ClampValue(v);
    if (next == value_) return;
    // Value and visuals are settled before the event, so listeners see the new state.
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as fraction 0.
    if (maxValue == minValue) return 0;
    return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    if (std::isnan(fraction)) return;
    SetValue(minValue + (maxValue - minValue) * math::Clamp01(fraction));
}

// Moves anchors along the slider's axis only. At n = 0.25, LeftToRight fills 0 to 0.25, while
// RightToLeft fills 0.75 to 1 with the handle at 0.75.
void Slider::UpdateVisuals() {
    int axis = Axis(direction);
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin[axis] = Reversed(direction) ? 1 - n : 0;
        fill->anchorMax[axis] = Reversed(direction) ? 1 : n;
        fill->SyncLayout();
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = Reversed(direction) ? 1 - n : n;
        handle->SyncLayout();
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value written in a scene file may lie outside the range.
    if (!std::isnan(value_))
        value_ = ClampValue(value_);
    else
        value_ = std::min(minValue, maxValue);
    // Called directly because Set returns early, leaving the visuals alone, when the value is
    // unchanged.
    UpdateVisuals();
}

RectTransform* Slider::Track() const {
    for (RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (!part) continue;
        if (Transform* parent = part->transform().parent())
            if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt;
    }
    return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vector2 position) {
    RectTransform* track = Track();
    if (!track) return;
    Rect r = track->GetScreenRect();
    int axis = Axis(direction);
    float length = r.size()[axis];
    // Written as a negation so that a NaN length is rejected along with zero and negative ones.
    if (!(length > 0)) return;
    float n = math::Clamp01((position[axis] - r.min()[axis]) / length);
    // For TopToBottom on a track from y = 100 to 300, a touch at y = 250 gives n = 0.75, hence
    // fraction 0.25.
    SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(Vector2 position) {
    SetFromPointer(position);
}
void Slider::OnDrag(Vector2 position) {
    SetFromPointer(position);
}
void Slider::OnPointerUp(Vector2 position, bool) {
    SetFromPointer(position);
}

}  // namespace ph
